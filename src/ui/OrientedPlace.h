#pragma once
#include <glm/vec2.hpp>
#include <optional>

#include "platform/scene/Component.h"

namespace korvath {

/// Puts its element at one of two places by the screen's shape, for a button whose free spot differs between a
/// tall and a wide screen: each an anchor point of the parent and an anchored position from
/// it. It moves again whenever the screen turns.
class OrientedPlace final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void ScreenOnResized();

  glm::vec2 _landscape{0, 0};
  glm::vec2 _portrait{0, 0};
  glm::vec2 _landscapeAnchor{0, 0};
  glm::vec2 _portraitAnchor{0, 0};
  std::optional<bool> _placedPortrait;
};

}  // namespace korvath
