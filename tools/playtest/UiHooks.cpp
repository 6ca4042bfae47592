// The playtest's view of the interface: which window the back key would close, whether the revive offer, the
// round-progress view and the quests window are up, commands that put the round at a score and end the hero's
// run, so that scripts reach the later phases and the screens after a death at once, and one that tells whether
// two texts overlap.
#include <fmt/format.h>

#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "UiProbe.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ReviveOffer.h"
#include "ui/RoundProgressView.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {
namespace {

// `points N`: the running round's score becomes N, as though the hero had run that far; the phase follows.
bool Points(const ScriptLine& line, std::string& failure) {
  int points = -1;
  if (line.words.size() == 2) {
    try {
      points = std::stoi(line.words[1]);
    } catch (...) {
      points = -1;
    }
  }
  if (points < 0) {
    failure = "points takes a whole number";
    return false;
  }
  if (!GameController::isGameStarted) {
    failure = "no round is running";
    return false;
  }
  GameController::Points = points;
  if (ScoreScript* score = ScoreScript::Instance()) score->Score = points;
  return true;
}

// `die`: the hero runs into a deadly hazard ahead, as onto spikes; a shield still saves him.
bool Die(const ScriptLine& /*line*/, std::string& failure) {
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || !hero->GetGameObject().ActiveInHierarchy()) {
    failure = "no hero is on the field";
    return false;
  }
  hero->DeathAhead();
  return true;
}

// `apart A B`: fails when the ink of the texts on screen called A and B overlaps, or either is not on screen.
bool Apart(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 3) {
    failure = "apart takes the names of two texts";
    return false;
  }
  glm::vec2 aMin, aMax, bMin, bMax;
  if (!UiProbe::TextInk(line.words[1], aMin, aMax, failure) || !UiProbe::TextInk(line.words[2], bMin, bMax, failure))
    return false;
  if (aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y) return true;
  failure = fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f}) overlaps {} ({:.0f},{:.0f})-({:.0f},{:.0f})", line.words[1],
                        aMin.x, aMin.y, aMax.x, aMax.y, line.words[2], bMin.x, bMin.y, bMax.x, bMax.y);
  return false;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("apart", &Apart);
  PlaytestHooks::AddCommand("points", &Points);
  PlaytestHooks::AddCommand("die", &Die);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    if (!GameObject::FindObjectOfType<GameController>()) return;
    const auto& handlers = BackButtonHandler::EnabledHandlers();
    lines.emplace_back("backTop", handlers.empty() ? "-" : handlers.back()->GetGameObject().Name());
    lines.emplace_back("reviveShown", ReviveOffer::IsShown() ? "1" : "0");
    const RoundProgressView* progress = RoundProgressView::Instance();
    lines.emplace_back("roundProgress", progress && progress->IsShown() ? "1" : "0");
    const UIController* director = UIController::Instance();
    const QuestsWindow* quests = director ? director->QuestsWindow() : nullptr;
    lines.emplace_back("questsWindow", quests && quests->IsShown() ? "1" : "0");
  });
  return true;
}();

}  // namespace
}  // namespace korvath
