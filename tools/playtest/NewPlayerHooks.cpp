// A new player's rounds, for scripts that play the first days of the game from an empty data folder with touches
// alone: `rounds MAX CAREFUL CONDITION` and `milestone NAME [CONDITION]`, and the lines `round` (rounds started since
// the first launch), `kingGifts`, `reviveUsed`, `adventured`, `towerLevel`, `portalAhead` and `spellsCast` of `print
// state`.
//
// The new player plays a round carefully (the careful player of `autoplay`) up to CAREFUL points, then loses his
// head and taps blindly every 0.3 s until he dies; a script raises CAREFUL as he learns. He casts his spell as soon
// as it glows, and stops in the adventures portal while the tutorial waits for him there. Between rounds he
// follows the game's lead: he takes the free revive that the game lifts for him and
// lets a paid one run out, taps "Play again", taps what a tutorial lifts (or the blocker itself when it lifts
// nothing), claims a done quest's reward, opens a chest that has unlocked and, while none is unlocking, starts the
// quickest of those he can pay for; every other window he closes with the back key (offers too: he buys nothing),
// and he starts the next round with a tap on the play field.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "Expectation.h"
#include "GameProcess.h"
#include "PlaytestHooks.h"
#include "RoundProbe.h"
#include "Script.h"
#include "UiProbe.h"
#include "arsenal/spells/Scroll.h"
#include "core/EnumText.h"
#include "core/data/GameData.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "level/AdventuresPortal.h"
#include "level/LevelController.h"
#include "level/PortalScript.h"
#include "level/WorldName.h"
#include "platform/input/InputEvent.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/DataFolder.h"
#include "platform/time/DeviceClock.h"
#include "progression/TutorialStage.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tutorial/TutorialController.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ReviveOffer.h"
#include "windows/ChestPanel.h"
#include "windows/ChestSlot.h"
#include "windows/LockedChestDescription.h"

namespace korvath {
namespace {

constexpr int kBlindTapFrames = 18;     // a panicking player taps every 0.3 s
constexpr int kMenuFrames = 30;         // between touches on screens he looks at what came up first
constexpr int kRoundFrames = 60 * 900;  // no round of his lasts a quarter of an hour
constexpr int kStuckFrames = 60 * 60;   // nor does a minute pass off the road without a round starting
constexpr int kMilestoneSteps = 10;     // on the road, milestones are looked for every few seconds

// A whole number of at least 0, or -1.
int Whole(const std::string& text) {
  try {
    size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size() && value >= 0) return value;
  } catch (...) {
  }
  return -1;
}

bool HeroAlive() {
  const CharacterController* hero = GameController::PlayerCharacter();
  return hero && !hero->IsDead;
}

bool RoundRuns() {
  const GameController* round = GameObject::FindObjectOfType<GameController>();
  return GameController::isGameStarted && HeroAlive() && !(round && round->isGameOver);
}

std::optional<UiProbe::Control> Reachable(bool (*wanted)(const std::string& path)) {
  for (const UiProbe::Control& control : UiProbe::ReachableControls())
    if (wanted(control.path)) return control;
  return std::nullopt;
}

bool Lifted(const std::string& path) { return path.starts_with("Tutorial/"); }
bool PlayAgain(const std::string& path) { return path.ends_with("GameOver/Restart"); }

// The name of the window the back key would close, empty when only the round's own handler (or none) is left.
std::string OpenWindow() {
  const auto& handlers = BackButtonHandler::EnabledHandlers();
  if (handlers.empty()) return {};
  const std::string name = handlers.back()->GetGameObject().Name();
  return name == "GameController" ? std::string() : name;
}

// One careless tap, then the frames until the next.
void BlindTap(GameProcess& game) {
  if (const std::optional<glm::vec2> point = RoundProbe::FreePoint()) game.Tap(*point);
  game.RunFrames(kBlindTapFrames - 2);
}

// Whether he has that much, asked without the shortage screen that the game's own test brings up.
bool Affords(const Money& price) {
  switch (price.GetResourceType()) {
    case ResourceType::Coins: return GameData::Resources::Coins().Value().Decoded() >= price.Value();
    case ResourceType::Crowns: return GameData::Resources::Crowns().Value().Decoded() >= price.Value();
    case ResourceType::Stars: return GameData::Resources::Stars().Value().Decoded() >= price.Value();
    case ResourceType::Trophies: return GameData::Resources::Trophies().Value().Decoded() >= price.Value();
  }
  return false;
}

// The first slot in that state, or -1; of the waiting chests, the quickest to unlock that he can pay for.
int SlotIn(ChestSlot::SlotState state) {
  const ChestPanel* panel = ChestPanel::Instance();
  if (!panel) return -1;
  int found = -1;
  for (size_t i = 0; i < panel->Slots().size(); ++i) {
    const ChestSlot* slot = panel->Slots()[i].Get();
    if (!slot || slot->State().Value() != state) continue;
    if (state != ChestSlot::SlotState::Occupied) return static_cast<int>(i);
    const LockedChestDescription* chest = slot->Description();
    if (!chest || !Affords(chest->UnlockPrice())) continue;
    if (found < 0 || chest->UnlockTime() < panel->Slots()[found]->Description()->UnlockTime())
      found = static_cast<int>(i);
  }
  return found;
}

bool TapControl(GameProcess& game, const std::string& name) {
  UiProbe::Control control;
  std::string absent;
  if (!UiProbe::Find(name, control, absent)) return false;
  game.Tap(control.centre);
  return true;
}

// On the start screen he looks after his chests: he opens one that has unlocked, or else starts unlocking the
// first that waits while none is under way. Whether he touched a slot.
bool LookAfterChests(GameProcess& game, bool& chosen) {
  int slot = SlotIn(ChestSlot::SlotState::Unlocked);
  chosen = slot < 0 && SlotIn(ChestSlot::SlotState::UnlockInProgress) < 0;
  if (chosen) slot = SlotIn(ChestSlot::SlotState::Occupied);
  return slot >= 0 && TapControl(game, fmt::format("ChestSlots/ChestPanel/Row/Slot{}", slot));
}

// The first slot whose daily quest is done and waits for its reward to be claimed, or -1.
int DoneQuest() {
  if (!GameObject::FindObjectOfType<QuestsManager>()) return -1;  // asking the manager would make one
  const auto& models = QuestsManager::QuestsModels();
  for (size_t i = 0; i < models.size(); ++i)
    if (models[i] && models[i]->Description() && models[i]->IsComplete()) return static_cast<int>(i);
  return -1;
}

// A window over the start screen: he claims a done quest's reward (the left of the two chests), starts unlocking
// the chest he chose, and closes the rest.
void InWindow(GameProcess& game, bool& chosen) {
  const int quest = DoneQuest();
  const bool touched =
      TapControl(game, "Reward/Panel/Chests/Left/Open") ||
      (quest >= 0 && TapControl(game, fmt::format("Quests/Window/Panel/Rows/QuestRow{}/Extra", quest))) ||
      (chosen && TapControl(game, "ChestWindow/Panel/Unlock"));
  if (!touched) game.PressKey(Key::Escape);
  chosen = false;
}

// Off the road: after a death, on the game-over screen and the start screen. One touch (or a look) at a time.
void BetweenRounds(GameProcess& game) {
  static bool chosen = false;  // the chest window shows a chest he chose to unlock
  if (const std::optional<UiProbe::Control> lifted = Reachable(&Lifted)) {
    game.Tap(lifted->centre);  // the tutorial's lead, the free revive among it
  } else if (ReviveOffer::IsShown()) {
    // A paid revive is not for him: every tap on the play field takes a second off its bar.
    if (const std::optional<glm::vec2> point = RoundProbe::FreePoint()) game.Tap(*point);
  } else if (const std::optional<UiProbe::Control> again = Reachable(&PlayAgain)) {
    game.Tap(again->centre);
  } else if (GameController::PlayerCharacter() && !HeroAlive()) {
    // dying, or the game-over screen on its way
  } else if (TutorialController::IsBlockerShown()) {
    // A step that lifts nothing waits for a touch on the blocker itself.
    game.Tap({game.Options().width / 2.0f, game.Options().height / 2.0f});
  } else if (!OpenWindow().empty()) {
    InWindow(game, chosen);
  } else if (DoneQuest() >= 0 && TapControl(game, "UI/StartMenu/QuestsButton")) {
  } else if (LookAfterChests(game, chosen)) {
  } else if (const std::optional<glm::vec2> point = RoundProbe::FreePoint()) {
    game.Tap(*point);
  }
  game.RunFrames(kMenuFrames);
}

// What the last round reached, printed once it has ended: by a death, or by a rescue, after which the next round
// starts from the fly-by.
struct RoundTrace {
  int number = 0;
  int points = 0;
  std::string world;
  bool printed = true;

  void OnRoad(GameProcess& game) {
    if (number != GameSettings::GameSessionsAmount()) {
      Print(game);
      *this = {GameSettings::GameSessionsAmount(), 0, {}, false};
    }
    points = std::max(points, GameController::Points.Decoded());
    world = EnumText(LevelController::CurrentWorldName().Value());
  }
  void OffRoad(GameProcess& game) {
    const GameController* round = GameObject::FindObjectOfType<GameController>();
    if ((round && round->isGameOver) || number != GameSettings::GameSessionsAmount()) Print(game);
  }
  void Print(GameProcess& game) {
    if (!printed) game.Print(fmt::format("round {}: {} points in {}", number, points, world));
    printed = true;
  }
};

// The line of `milestone` for the table of when each thing first came.
void PrintMilestone(GameProcess& game, const std::string& name) {
  game.Print(fmt::format("milestone {}: round {}, {}, coins {}, stars {}, crowns {}", name,
                         GameSettings::GameSessionsAmount(), DeviceClock::Now().ToString(),
                         GameData::Resources::Coins().Value().Decoded(), GameData::Resources::Stars().Value().Decoded(),
                         GameData::Resources::Crowns().Value().Decoded()));
}

// The milestones waited for, each printed (and dropped) the first time its condition holds. They outlive a
// restart in a file of the playtest's own in the data folder, which the game never reads.
struct Watch {
  std::string name;
  std::string condition;  // the words of an `until` condition
};

std::string WatchesFile() { return DataFolder::Path() + "/playtest-milestones"; }

std::vector<Watch>& Watches() {
  static std::vector<Watch> watches = [] {
    std::vector<Watch> read;
    std::ifstream file(WatchesFile());
    for (std::string name, condition; std::getline(file, name, '\t') && std::getline(file, condition);)
      read.push_back({name, condition});
    return read;
  }();
  return watches;
}

void SaveWatches() {
  std::ofstream file(WatchesFile(), std::ios::trunc);
  for (const Watch& watch : Watches()) file << watch.name << '\t' << watch.condition << '\n';
}

bool Holds(const Watch& watch) {
  std::vector<std::string> words;
  Expectation condition;
  std::string found;
  return Script::Split(watch.condition, words) && Expectation::Parse(words, 0, condition, found) &&
         condition.Holds(found);
}

void CheckMilestones(GameProcess& game) {
  std::vector<Watch>& watches = Watches();
  const size_t before = watches.size();
  for (auto watch = watches.begin(); watch != watches.end();) {
    if (!Holds(*watch)) {
      ++watch;
      continue;
    }
    PrintMilestone(game, watch->name);
    watch = watches.erase(watch);
  }
  if (watches.size() != before) SaveWatches();
}

// The open adventures portal ahead of the hero while the tutorial waits for him to stand in it, or none.
const AdventuresPortal* PortalToTry(const CharacterController& hero) {
  constexpr float kInSight = 12;
  constexpr float kInside = 1.5f;  // well inside its trigger
  if (GameData::TutorialStage() != TutorialStage::AdventuresPortal || GameData::IsAdventuresPortalLocked() ||
      GameController::IsGamePaused())  // its window is up
    return nullptr;
  const float x = hero.GetTransform().Position().x;
  for (const AdventuresPortal* portal : GameObject::FindObjectsOfType<AdventuresPortal>()) {
    const float at = portal->GetTransform().Position().x;
    if (x > at - kInSight && x < at + kInside) return portal;
  }
  return nullptr;
}

// One step of a round: he casts his spell as soon as it glows, tries the adventures portal the tutorial points him
// to, plays carefully to his score and blindly after it.
bool PlayOn(GameProcess& game, int careful, std::string& failure) {
  const CharacterController& hero = *GameController::PlayerCharacter();
  const Scroll* spell = hero.ActiveScroll();
  if (spell && spell->IsReady && TapControl(game, "Spell/Icon")) {
    game.RunFrames(2);
  } else if (const AdventuresPortal* portal = PortalToTry(hero)) {
    // He dashes on carefully until he stands in it, then waits there for its window.
    const bool inside = hero.GetTransform().Position().x > portal->GetTransform().Position().x - 1.5f;
    const std::optional<glm::vec2> point = RoundProbe::FreePoint();
    if (!inside && point && RoundProbe::WantsDash(hero)) game.Tap(*point);
    game.RunFrames(2);
  } else if (GameController::Points.Decoded() < careful) {
    return PlaytestHooks::GetAutoplay()(GameController::Points.Decoded() + 1, failure);
  } else {
    BlindTap(game);
  }
  return true;
}

bool Rounds(const ScriptLine& line, std::string& failure) {
  const int most = line.words.size() > 3 ? Whole(line.words[1]) : -1;
  const int careful = line.words.size() > 3 ? Whole(line.words[2]) : -1;
  Expectation until;
  std::string error;
  if (most < 1 || careful < 0 || !Expectation::Parse(line.words, 3, until, error)) {
    failure =
        "usage: rounds MAX CAREFUL CONDITION (" + (error.empty() ? "MAX and CAREFUL are whole numbers" : error) + ")";
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  const int first = GameSettings::GameSessionsAmount();
  int offRoad = 0, onRoad = 0;
  static RoundTrace trace;
  std::string found;
  while (!until.Holds(found)) {
    if (RoundRuns()) {
      offRoad = 0;
      if (++onRoad > kRoundFrames / kBlindTapFrames) {
        failure = "a round went on for a quarter of an hour";
        return false;
      }
      trace.OnRoad(game);
      if (onRoad % kMilestoneSteps == 0) CheckMilestones(game);
      if (!PlayOn(game, careful, failure)) return false;
      continue;
    }
    onRoad = 0;
    trace.OffRoad(game);
    CheckMilestones(game);
    const bool onTheStartScreen = !GameController::PlayerCharacter() || HeroAlive();
    if (GameSettings::GameSessionsAmount() - first >= most && onTheStartScreen && !ReviveOffer::IsShown()) {
      failure = fmt::format("not within {} rounds: {}", most, found);
      return false;
    }
    if ((offRoad += kMenuFrames) > kStuckFrames) {
      failure = fmt::format("no round started for a minute (back would close {})", OpenWindow());
      return false;
    }
    BetweenRounds(game);
  }
  CheckMilestones(game);
  game.Print(fmt::format("rounds: {} played, round {} since the first launch",
                         GameSettings::GameSessionsAmount() - first, GameSettings::GameSessionsAmount()));
  return true;
}

// `milestone NAME [CONDITION]`: the line now, or the first time the condition holds, now or in a later `rounds`
// on the same data.
bool Milestone(const ScriptLine& line, std::string& failure) {
  Expectation condition;
  std::string error;
  if (line.words.size() < 2 || (line.words.size() > 2 && !Expectation::Parse(line.words, 2, condition, error))) {
    failure = "usage: milestone NAME [CONDITION] " + error;
    return false;
  }
  GameProcess& game = GameProcess::Current();
  game.Boot();
  if (line.words.size() == 2) {
    PrintMilestone(game, line.words[1]);
    return true;
  }
  // The condition is kept as words that split back the same: quoted where they hold a blank.
  std::string words;
  for (size_t i = 2; i < line.words.size(); ++i)
    words +=
        (i > 2 ? " " : "") + (line.words[i].find(' ') == std::string::npos ? line.words[i] : '"' + line.words[i] + '"');
  Watches().push_back({line.words[1], words});
  SaveWatches();
  CheckMilestones(game);
  return true;
}

int spellsCast = 0;
void CharacterControllerOnSpellUsed(CharacterController& /*hero*/, Scroll& /*spell*/) { ++spellsCast; }

// The world that the nearest world portal ahead of the hero on his road leads to, "-" without one.
std::string PortalAhead() {
  constexpr float kInSight = 25;  // about a screen's width ahead
  constexpr float kSameRoad = 6;  // a portal of another world stands a hundred units above or below
  const CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return "-";
  const glm::vec3 at = hero->GetTransform().Position();
  for (const PortalScript* portal : GameObject::FindObjectsOfType<PortalScript>()) {
    const glm::vec3 gate = portal->GetTransform().Position();
    if (portal->GetComponent<BoxCollider2D>() && gate.x > at.x - 2 && gate.x < at.x + kInSight &&
        std::abs(gate.y - at.y) < kSameRoad)
      return std::string(EnumText(portal->Destination()));
  }
  return "-";
}

void PrintNewPlayer(PlaytestHooks::StateLines& lines) {
  if (!GameProcess::Current().Booted() || !GameObject::FindObjectOfType<GameController>()) return;
  lines.emplace_back("round", std::to_string(GameSettings::GameSessionsAmount()));
  lines.emplace_back("kingGifts", std::to_string(GameSettings::KingChestsAmount().Value()));
  lines.emplace_back("reviveUsed", GameData::Tutorial::IsReviveUsed() ? "1" : "0");
  lines.emplace_back("adventured", GameData::Tutorial::IsAdventuresPortalTutorialComplete() ? "1" : "0");
  lines.emplace_back("towerLevel", std::to_string(GameData::Tower::CurrentLevel().Value().Decoded()));
  lines.emplace_back("portalAhead", PortalAhead());
  lines.emplace_back("spellsCast", std::to_string(spellsCast));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("rounds", &Rounds);
  PlaytestHooks::AddCommand("milestone", &Milestone);
  PlaytestHooks::AddStatePrinter(&PrintNewPlayer);
  CharacterController::SpellUsed.Add(&CharacterControllerOnSpellUsed);
  return true;
}();

}  // namespace
}  // namespace korvath
