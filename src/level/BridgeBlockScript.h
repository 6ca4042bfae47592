#pragma once
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"

namespace korvath {

/// A plank of a rope bridge: it remembers where it hangs, so the bridge can put it back after it fell.
class BridgeBlockScript final : public Component {
 public:
  void ReturnToStart();

 private:
  void Awake() override;

  glm::vec3 _startPos{0, 0, 0};
  float _startRotation = 0;
};

}  // namespace korvath
