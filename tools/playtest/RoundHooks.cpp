// The playtest's view of the round: what `print state` and `expect state` read of the round director and the
// play field's camera. Found by search, never through the singletons, so printing makes nothing.
#include <fmt/format.h>

#include <string>

#include "PlaytestHooks.h"
#include "core/EnumText.h"
#include "core/data/GameData.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "round/RoundWorld.h"

namespace korvath {
namespace {

std::string Flag(bool value) { return value ? "1" : "0"; }

void PrintRound(PlaytestHooks::StateLines& lines) {
  const GameController* round = GameObject::FindObjectOfType<GameController>();
  if (!round) return;  // the launcher, or a scene without a round
  const WorldName world = RoundWorld::Current();
  lines.emplace_back("world", std::string(EnumText(world)));
  lines.emplace_back("points", GameController::Points.ToString());
  lines.emplace_back("phase", std::to_string(GameController::Phase().Value()));
  lines.emplace_back("running", Flag(GameController::isGameStarted));
  lines.emplace_back("gameOver", Flag(round->isGameOver));
  lines.emplace_back("tutorial", Flag(round->IsTutorial));
  lines.emplace_back("goButton", Flag(GameController::IsGoButtonActive()));
  lines.emplace_back("paused", Flag(GameController::IsGamePaused()));
  lines.emplace_back("walletCoins", GameController::Coins.ToString());
  lines.emplace_back("best", std::to_string(GameData::GetWorldHighscore(world)));
  // TODO(hero): dead, heroX, heroY, heroInView.
}

void PrintCamera(PlaytestHooks::StateLines& lines) {
  const GameplayCamera* camera = GameObject::FindObjectOfType<GameplayCamera>();
  if (!camera) return;
  lines.emplace_back("cameraSize", fmt::format("{:.2f}", camera->OrthographicSize()));
  lines.emplace_back("portrait", Flag(camera->IsPortrait()));
  lines.emplace_back("zoom", std::string(EnumText(camera->GetZoomState())));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddStatePrinter(PrintRound);
  PlaytestHooks::AddStatePrinter(PrintCamera);
  return true;
}();

}  // namespace
}  // namespace korvath
