#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// A clod of dust kicked up into the air: it flies off in a random direction and is gone within half a second.
class DustScript final : public Component {
 public:
  float VertForce = 100;
  float LifeTime = 0;
  float LifeTimer = 0;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
};

}  // namespace korvath
