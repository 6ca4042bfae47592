#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The Tropics sea: it keeps the level controller's x every frame, so the water under the road never ends; its
/// height and depth stay where it was made.
class SeaController final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace korvath
