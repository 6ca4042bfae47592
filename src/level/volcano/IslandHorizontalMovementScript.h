#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace korvath {

/// A floating rock that drifts to and fro by its own clip: each time its block comes back it starts again from
/// where it was laid, wherever its last visit left it.
class IslandHorizontalMovementScript final : public Component {
 private:
  void Awake() override;
  void OnEnable() override;

  glm::vec3 _startPos{0, 0, 0};  // local
};

}  // namespace korvath
