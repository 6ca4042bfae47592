#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// Debris a weapon leaves where its hero died: tossed once with a spin, gone after its lifetime.
class WastedWeapon final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  float _verticalForce = 300;
  float _lifetime = 2;
};

}  // namespace korvath
