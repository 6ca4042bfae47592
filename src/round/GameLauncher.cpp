#include "round/GameLauncher.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/FrameLoop.h"

namespace korvath {

KORVATH_COMPONENT(GameLauncher);

namespace {
constexpr const char* kGameplayScene = "main_optim";
}

// The load waits for the frame's end: the launcher scene goes, then the gameplay scene is placed.
void GameLauncher::Start() { FrameLoop::RequestSceneLoad(kGameplayScene); }

}  // namespace korvath
