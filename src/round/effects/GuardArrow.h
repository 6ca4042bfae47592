#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// An arrow of the tower guard: loosed forward and up with a drawn force, it flies under gravity and is gone
/// after its lifetime. Its collider, on the layer that kills orcs, does the harm.
class GuardArrow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;

  float VertForce = 100;
  float LifeTime = 2;
  float LifeTimer = 0;
};

}  // namespace korvath
