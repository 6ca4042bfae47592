// The playtest's view of the interface: which window the back key would close, whether the revive offer, the
// round-progress view and the quests window are up, commands that put the round at a score and end the hero's
// run, so that scripts reach the later phases and the screens after a death at once, and ones that tell whether
// two texts, elements or the hero overlap or lie whole on the screen, how many lines a text takes and whether two
// texts share a size. `mark-world` remembers where the hero, the orcs and the level controller (riding on the
// camera) stand; `worldMoved` is then the farthest any of them has gone since (`-` before a mark).
#include <fmt/format.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "UiProbe.h"
#include "enemies/Monster.h"
#include "level/LevelController.h"
#include "level/SpawnController.h"
#include "platform/graphics/Camera.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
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

// The weapon palette's slots on show.
int PaletteSlotsShown() {
  const GameObject* palette = GameObject::Find("/UI/WeaponPalette");
  if (!palette) return 0;
  int shown = 0;
  const Transform& row = palette->GetTransform();
  for (int i = 0; i < row.ChildCount(); ++i) shown += row.Child(i).GetGameObject().ActiveInHierarchy() ? 1 : 0;
  return shown;
}

// What moves in a round, by object, where it stands now.
std::map<const GameObject*, glm::vec2> WorldPositions() {
  std::map<const GameObject*, glm::vec2> at;
  const auto add = [&at](const GameObject& object) { at[&object] = glm::vec2(object.GetTransform().Position()); };
  if (const CharacterController* hero = GameController::PlayerCharacter()) add(hero->GetGameObject());
  for (const Ref<Monster>& monster : SpawnController::AllMonsters)
    if (monster) add(monster->GetGameObject());
  if (const LevelController* level = GameObject::FindObjectOfType<LevelController>()) add(level->GetGameObject());
  return at;
}

std::map<const GameObject*, glm::vec2>& WorldMark() {
  static std::map<const GameObject*, glm::vec2> mark;
  return mark;
}
bool worldMarked = false;

bool MarkWorld(const ScriptLine& /*line*/, std::string& /*failure*/) {
  WorldMark() = WorldPositions();
  worldMarked = true;
  return true;
}

// The farthest that anything marked and still there has moved; what came or went since does not count.
std::string WorldMoved() {
  if (!worldMarked) return "-";
  float farthest = 0;
  for (const auto& [object, now] : WorldPositions())
    if (const auto then = WorldMark().find(object); then != WorldMark().end())
      farthest = std::max(farthest, glm::distance(now, then->second));
  return fmt::format("{:.2f}", farthest);
}

// The screen box of what a script names: `hero` is the hero's body, else the ink of a text on screen so called,
// else the rectangle of an element on screen so called, else what a scene object so called draws.
bool ScreenBox(const std::string& name, glm::vec2& min, glm::vec2& max, std::string& failure) {
  if (name == "hero") {
    const CharacterController* hero = GameController::PlayerCharacter();
    const Camera* camera = Camera::Main();
    if (!hero || !hero->GetGameObject().ActiveInHierarchy() || !camera) {
      failure = "no hero is on the field";
      return false;
    }
    // He is 1 wide and 0.95 tall, from his feet.
    const glm::vec3 feet = hero->GetTransform().Position();
    const glm::vec2 a = camera->WorldToScreenPoint({feet.x - 0.5f, feet.y}),
                    b = camera->WorldToScreenPoint({feet.x + 0.5f, feet.y + 0.95f});
    min = glm::min(a, b);
    max = glm::max(a, b);
    return true;
  }
  std::string why;
  if (UiProbe::TextInk(name, min, max, why)) return true;
  if (UiProbe::ElementBox(name, min, max, why)) return true;
  return UiProbe::WorldBox(name, min, max, failure);
}

// `endround`: as a player who gives up: the hero runs into a deadly hazard (unless dead already), a revive offer is
// turned down with the back key, and the game-over screen's button begins the next round's start; fails when the
// button does not come within 20 s.
bool EndRound(const ScriptLine& /*line*/, std::string& failure) {
  GameProcess& game = GameProcess::Current();
  game.Boot();
  if (CharacterController* hero = GameController::PlayerCharacter(); hero && !hero->IsDead) hero->DeathAhead();
  std::string why;
  UiProbe::Control restart;
  bool declined = false;  // the offer may still show while it closes: the key again would reach the round
  for (int frame = 0; frame < 20 * 60; ++frame) {
    if (UiProbe::Find("Restart", restart, why)) {
      game.Tap(restart.centre);
      return true;
    }
    if (!declined && ReviveOffer::IsShown()) {
      declined = true;
      game.PressKey(Key::Escape);
    } else {
      game.RunFrames(1);
    }
  }
  failure = "no game-over screen within 20 s: " + why;
  return false;
}

// `apart A B`: fails when the boxes of A and B (see ScreenBox) overlap, or either is not on screen.
bool Apart(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 3) {
    failure = "apart takes the names of two texts or elements";
    return false;
  }
  glm::vec2 aMin, aMax, bMin, bMax;
  if (!ScreenBox(line.words[1], aMin, aMax, failure) || !ScreenBox(line.words[2], bMin, bMax, failure)) return false;
  if (aMax.x <= bMin.x || bMax.x <= aMin.x || aMax.y <= bMin.y || bMax.y <= aMin.y) return true;
  failure = fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f}) overlaps {} ({:.0f},{:.0f})-({:.0f},{:.0f})", line.words[1],
                        aMin.x, aMin.y, aMax.x, aMax.y, line.words[2], bMin.x, bMin.y, bMax.x, bMax.y);
  return false;
}

// `onscreen NAME`: fails unless the whole box of NAME (see ScreenBox) lies on the screen.
bool OnScreen(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) {
    failure = "onscreen takes the name of a text or an element";
    return false;
  }
  glm::vec2 min, max;
  if (!ScreenBox(line.words[1], min, max, failure)) return false;
  const glm::vec2 screen(Screen::Size());
  // A pixel over is rounding.
  if (min.x >= -1 && min.y >= -1 && max.x <= screen.x + 1 && max.y <= screen.y + 1) return true;
  failure = fmt::format("{} ({:.0f},{:.0f})-({:.0f},{:.0f}) runs off the {:.0f}x{:.0f} screen", line.words[1], min.x,
                        min.y, max.x, max.y, screen.x, screen.y);
  return false;
}

// `centred A B`: fails unless the box of A (see ScreenBox) is centred across the box of B, within 8 pixels.
bool Centred(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 3) {
    failure = "centred takes the names of two texts or elements";
    return false;
  }
  glm::vec2 aMin, aMax, bMin, bMax;
  if (!ScreenBox(line.words[1], aMin, aMax, failure) || !ScreenBox(line.words[2], bMin, bMax, failure)) return false;
  const float off = (aMin.x + aMax.x) / 2 - (bMin.x + bMax.x) / 2;
  if (std::abs(off) <= 8) return true;
  failure = fmt::format("{} ({:.0f}-{:.0f}) lies {:.0f} pixels {} of the middle of {} ({:.0f}-{:.0f})", line.words[1],
                        aMin.x, aMax.x, std::abs(off), off < 0 ? "left" : "right", line.words[2], bMin.x, bMax.x);
  return false;
}

// `lines NAME N`: fails unless the text on screen called NAME is drawn on N lines.
bool Lines(const ScriptLine& line, std::string& failure) {
  int wanted = 0;
  if (line.words.size() != 3 || (wanted = std::atoi(line.words[2].c_str())) < 1) {
    failure = "lines takes the name of a text and a line count";
    return false;
  }
  float size = 0;
  int lines = 0;
  if (!UiProbe::TextShape(line.words[1], size, lines, failure)) return false;
  if (lines == wanted) return true;
  failure = fmt::format("{} is drawn on {} lines", line.words[1], lines);
  return false;
}

// `samesize A B`: fails unless the texts on screen called A and B are drawn at one font size, after shrinking.
bool SameSize(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 3) {
    failure = "samesize takes the names of two texts";
    return false;
  }
  float a = 0, b = 0;
  int lines = 0;
  if (!UiProbe::TextShape(line.words[1], a, lines, failure) || !UiProbe::TextShape(line.words[2], b, lines, failure))
    return false;
  if (std::abs(a - b) < 0.5f) return true;
  failure = fmt::format("{} is drawn at size {:.1f}, {} at {:.1f}", line.words[1], a, line.words[2], b);
  return false;
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("apart", &Apart);
  PlaytestHooks::AddCommand("centred", &Centred);
  PlaytestHooks::AddCommand("lines", &Lines);
  PlaytestHooks::AddCommand("onscreen", &OnScreen);
  PlaytestHooks::AddCommand("samesize", &SameSize);
  PlaytestHooks::AddCommand("points", &Points);
  PlaytestHooks::AddCommand("die", &Die);
  PlaytestHooks::AddCommand("mark-world", &MarkWorld);
  PlaytestHooks::AddCommand("endround", &EndRound);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    if (!GameObject::FindObjectOfType<GameController>()) return;
    const auto& handlers = BackButtonHandler::EnabledHandlers();
    lines.emplace_back("backTop", handlers.empty() ? "-" : handlers.back()->GetGameObject().Name());
    lines.emplace_back("reviveShown", ReviveOffer::IsShown() ? "1" : "0");
    const RoundProgressView* progress = RoundProgressView::Instance();
    lines.emplace_back("roundProgress", progress && progress->IsShown() ? "1" : "0");
    lines.emplace_back("roundProgressFilling", progress && progress->IsUpdating() ? "1" : "0");
    const UIController* director = UIController::Instance();
    const QuestsWindow* quests = director ? director->QuestsWindow() : nullptr;
    lines.emplace_back("questsWindow", quests && quests->IsShown() ? "1" : "0");
    lines.emplace_back("worldMoved", WorldMoved());
    lines.emplace_back("palette", std::to_string(PaletteSlotsShown()));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
