// `start-round SECONDS`: a player who wants to play and follows the game's lead, by touches and the back key
// alone, until a round runs: under a tutorial's blocker he taps what it lets him reach (or anywhere when it
// lets him reach nothing), a window open above the menu he closes with back, and on the start menu he taps the
// screen. It fails when no round runs within SECONDS of game time, naming the screen it was stuck on.
#include <fmt/format.h>

#include <string>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "UiProbe.h"
#include "round/GameController.h"

namespace korvath {
namespace {

std::string StateOf(const std::string& name) {
  for (const auto& [key, value] : PlaytestHooks::State())
    if (key == name) return value;
  return {};
}

bool StartRound(const ScriptLine& line, std::string& failure) {
  double seconds = 0;
  try {
    seconds = line.words.size() == 2 ? std::stod(line.words[1]) : 0;
  } catch (...) {
    seconds = 0;
  }
  if (seconds <= 0) {
    failure = "start-round takes the seconds it may take";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  const glm::vec2 centre{game.Options().width / 2.0f, game.Options().height / 2.0f};
  for (double waited = 0; waited < seconds; waited += 1.5) {
    if (GameController::isGameStarted) return true;
    const auto controls = UiProbe::ReachableControls();
    if (StateOf("blocker") == "1") {
      game.Tap(controls.empty() ? centre : controls.front().centre);
    } else if (const std::string top = StateOf("backTop"); !top.empty() && top != "-" && top != "GameController") {
      game.PressKey(Key::Escape);
    } else {
      game.Tap(centre);
    }
    game.RunSeconds(1.5);  // windows and the camera settle before the next touch
  }
  if (GameController::isGameStarted) return true;
  failure = fmt::format("no round runs after {} s (back would close {}, blocker {})", seconds, StateOf("backTop"),
                        StateOf("blocker"));
  return false;
}

[[maybe_unused]] const bool registered = (PlaytestHooks::AddCommand("start-round", StartRound), true);

}  // namespace
}  // namespace korvath
