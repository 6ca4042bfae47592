#pragma once
#include "platform/scene/Component.h"

namespace korvath {

/// The launcher scene's only object: when it starts it replaces itself with the gameplay scene.
class GameLauncher final : public Component {
 private:
  void Start() override;
};

}  // namespace korvath
