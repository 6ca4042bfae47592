// The playtest's view of the daily quests and the tutorial: each slot's quest and count, the tutorial's stage,
// whether its blocker is up, whether the quests tutorial is done, how far the king's shop list is scrolled and how
// many spell prices the padlocks of the tower screen hide, how many its scroll's edges cut and how much of the
// scroll lies empty under its floors, as `print state` lines, profiles of a returning player, and the stored
// tower level and tutorial stage set as a restore or an ended process would leave them.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "core/data/GameData.h"
#include "core/data/GameDataQuests.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "progression/quests/QuestData.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsDescriptions.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tutorial/TutorialController.h"
#include "windows/quests/QuestsWindow.h"
#include "windows/tower/TowerLevelBlock.h"
#include "windows/tower/TowerScreen.h"

namespace korvath {
namespace {

// "id:count/required" per slot, with "!" after a complete quest and "-" for an empty slot.
std::string Slots() {
  if (!GameObject::FindObjectOfType<QuestsManager>()) return "-";  // asking the manager would make one
  std::string slots;
  for (const auto& model : QuestsManager::QuestsModels()) {
    if (!slots.empty()) slots += ',';
    if (!model || !model->Description()) {
      slots += '-';
      continue;
    }
    slots += std::to_string(model->QuestId()) + ':' + std::to_string(model->Counter().Decoded()) + '/' +
             std::to_string(model->Description()->RequiredCounterValue()) + (model->IsComplete() ? "!" : "");
  }
  return slots.empty() ? "-" : slots;
}

// `returning`: a returning player, who has done the quests and adventures tutorials and has seen the daily quests
// in this run,
// so that no quests window comes up over the start screen. Given before the first wait of a run (the game has
// loaded then, but its menu has not come yet); the run's part is given again after each restart.
bool Returning(const ScriptLine& /*line*/, std::string& /*failure*/) {
  // The tutorial's quest stays his first one, so that the quests draw what they would have drawn for him.
  if (!GameData::IsQuestsTutorialComplete() && GameData::Quests::GetQuestId(0) == -1)
    GameData::Quests::SetQuestId(0, QuestsDescriptions::GetTutorialQuestId());
  GameData::SetIsQuestsTutorialComplete(true);
  GameData::Tutorial::SetIsAdventuresPortalTutorialComplete(true);
  // He took the tower's gift on his first round.
  GameData::SetIsTowerGiftChestOpened(true);
  QuestsWindow::SetWasDisplayed(true);
  return true;
}

// `kinggift`: the player has taken the king's first gift already, so that the king's shop tutorial never comes.
bool KingGift(const ScriptLine& /*line*/, std::string& /*failure*/) {
  if (GameSettings::KingChestsAmount().Value() == 0) GameSettings::KingChestsAmount().SetValue(1);
  return true;
}

// `towergift`: the player has taken the tower's gift chest already, so that the tower offers its ordinary chest.
bool TowerGift(const ScriptLine& /*line*/, std::string& /*failure*/) {
  GameData::SetIsTowerGiftChestOpened(true);
  return true;
}

// The one argument of a command, a whole number of 0 or more; -1 when it is missing or not one.
int WholeNumber(const ScriptLine& line) {
  if (line.words.size() != 2) return -1;
  try {
    return std::max(std::stoi(line.words[1]), -1);
  } catch (...) {
    return -1;
  }
}

// `towerlevel N`: the stored tower level becomes N, even beyond the levels the price list knows, as a copy of the
// progress saved by a build with a longer list leaves it. Given before the first wait, the game boots with it.
bool TowerLevel(const ScriptLine& line, std::string& failure) {
  const int level = WholeNumber(line);
  if (level < 0) return (failure = "towerlevel takes a whole number, 0 or more"), false;
  GameData::Tower::CurrentLevel().SetValue(SecureInt32(level));
  return true;
}

// `tutorialstage N`: the stored tutorial stage becomes N, as a process that ended in that stage leaves it. Given
// before the first wait, the game boots with it.
bool TutorialStageCommand(const ScriptLine& line, std::string& failure) {
  const int stage = WholeNumber(line);
  if (stage < 0) return (failure = "tutorialstage takes a whole number, 0 or more"), false;
  GameData::SetTutorialStage(static_cast<TutorialStage>(stage));
  return true;
}

// On the open tower screen, the shown spell prices over which a shown padlock lies; "-" while it is closed.
std::string PricesUnderLocks() {
  const TowerScreen* screen = GameObject::FindObjectOfType<TowerScreen>();
  if (!screen || !screen->GetGameObject().ActiveInHierarchy()) return "-";
  int covered = 0;
  for (TowerLevelBlock* block : GameObject::FindObjectsOfType<TowerLevelBlock>()) {
    Transform* lock = block->GetTransform().Find("Cover/Lock");
    Transform* cards = block->GetTransform().Find("Cards");
    const auto* lockRect = lock ? lock->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!lockRect || !cards || !lock->GetGameObject().ActiveInHierarchy()) continue;
    if (Canvas* canvas = lockRect->RootCanvas()) canvas->Layout();
    const Rect padlock = lockRect->CanvasRect();
    for (int i = 0; i < cards->ChildCount(); ++i) {
      Transform* price = cards->Child(i).Find("Buy/Price");
      const auto* priceRect = price ? price->GetGameObject().GetComponent<RectTransform>() : nullptr;
      if (!priceRect || !price->GetGameObject().ActiveInHierarchy()) continue;
      const glm::vec2 overlap = padlock.Intersect(priceRect->CanvasRect()).Size();
      if (overlap.x > 0 && overlap.y > 0) ++covered;
    }
  }
  return std::to_string(covered);
}

// The tower screen's scroll view and its content, or false while the screen is closed.
bool TowerScroll(const RectTransform*& view, const RectTransform*& content) {
  const TowerScreen* screen = GameObject::FindObjectOfType<TowerScreen>();
  if (!screen || !screen->GetGameObject().ActiveInHierarchy()) return false;
  Transform* scroll = screen->GetTransform().Find("Panel/Scroll");
  Transform* inner = scroll ? scroll->Find("Content") : nullptr;
  view = scroll ? scroll->GetGameObject().GetComponent<RectTransform>() : nullptr;
  content = inner ? inner->GetGameObject().GetComponent<RectTransform>() : nullptr;
  if (!view || !content) return false;
  if (Canvas* canvas = view->RootCanvas()) canvas->Layout();
  return true;
}

// `locksCut`: the padlocks beside the tower's scroll view, across its side edges, where its mask cuts them.
std::string LocksCut() {
  const RectTransform *view = nullptr, *content = nullptr;
  if (!TowerScroll(view, content)) return "-";
  const Rect shown = view->CanvasRect();
  int cut = 0;
  for (TowerLevelBlock* block : GameObject::FindObjectsOfType<TowerLevelBlock>()) {
    Transform* lock = block->GetTransform().Find("Cover/Lock");
    const auto* lockRect = lock ? lock->GetGameObject().GetComponent<RectTransform>() : nullptr;
    if (!lockRect || !lock->GetGameObject().ActiveInHierarchy()) continue;
    const Rect padlock = lockRect->CanvasRect();
    if (padlock.min.x < shown.min.x || padlock.max.x > shown.max.x) ++cut;
  }
  return std::to_string(cut);
}

// `towerGap`: how much of the tower's scroll view, in screen units, lies empty under the floors' bottom end.
std::string TowerGap() {
  const RectTransform *view = nullptr, *content = nullptr;
  if (!TowerScroll(view, content)) return "-";
  const float gap = content->CanvasRect().min.y - view->CanvasRect().min.y;
  return std::to_string(static_cast<int>(std::lround(std::max(0.0f, gap))));
}

// `towerLiftedInPanel`: 1 when the control the tutorial lifts off the tower screen (its build button or its free
// spell) has its centre inside the tower's scroll view, 0 when it stands outside, `-` when none is lifted.
std::string TowerLiftedInPanel() {
  const RectTransform *view = nullptr, *content = nullptr;
  if (!TowerScroll(view, content)) return "-";
  for (const char* name : {"/Tutorial/Content/Build", "/Tutorial/Content/Select"}) {
    const GameObject* lifted = GameObject::Find(name);
    const auto* rect = lifted && lifted->ActiveInHierarchy() ? lifted->GetComponent<RectTransform>() : nullptr;
    if (!rect) continue;
    const glm::vec2 at = rect->CanvasRect().Center();
    const Rect shown = view->CanvasRect();
    const bool inside = at.x >= shown.min.x && at.x <= shown.max.x && at.y >= shown.min.y && at.y <= shown.max.y;
    return inside ? "1" : "0";
  }
  return "-";
}

// `quest0`, `quest1`, ...: each slot as above; `questDone0`, ...: 1 while its quest is complete.
void SlotLines(PlaytestHooks::StateLines& lines) {
  if (!GameObject::FindObjectOfType<QuestsManager>()) return;
  const auto& models = QuestsManager::QuestsModels();
  for (size_t i = 0; i < models.size(); ++i) {
    const QuestModel* model = models[i].get();
    const bool known = model && model->Description();
    lines.emplace_back("quest" + std::to_string(i),
                       known ? std::to_string(model->QuestId()) + ':' + std::to_string(model->Counter().Decoded()) +
                                   '/' + std::to_string(model->Description()->RequiredCounterValue())
                             : "-");
    lines.emplace_back("questDone" + std::to_string(i), known && model->IsComplete() ? "1" : "0");
  }
}

// `event.NAME`: how many times the design event NAME has been sent to the platform's statistics.
void EventLines(PlaytestHooks::StateLines& lines) {
  std::map<std::string, int> counts;
  for (const PluginBridge::Record& call : PluginBridge::Calls())
    if (call.method == "Android_EventStatistics" && !call.args.empty())
      ++counts[call.args.front().substr(0, call.args.front().find('|'))];
  for (const auto& [name, count] : counts) lines.emplace_back("event." + name, std::to_string(count));
}

[[maybe_unused]] const bool registered = [] {
  PlaytestHooks::AddCommand("returning", &Returning);
  PlaytestHooks::AddCommand("kinggift", &KingGift);
  PlaytestHooks::AddCommand("towergift", &TowerGift);
  PlaytestHooks::AddCommand("towerlevel", &TowerLevel);
  PlaytestHooks::AddCommand("tutorialstage", &TutorialStageCommand);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    lines.emplace_back("quests", Slots());
    SlotLines(lines);
    EventLines(lines);
    lines.emplace_back("tutorialStage", std::to_string(static_cast<int>(GameData::TutorialStage())));
    lines.emplace_back("blocker", TutorialController::IsBlockerShown() ? "1" : "0");
    lines.emplace_back("questsTutorial", GameData::IsQuestsTutorialComplete() ? "1" : "0");
    // The king's shop list: 100 shows its top, 0 its bottom.
    GameObject* list = GameObject::Find("/Shop/KingsShop/Screen/Panel/Scroll");
    ScrollView* scroll = list ? list->GetComponent<ScrollView>() : nullptr;
    lines.emplace_back(
        "shopScroll",
        scroll ? std::to_string(static_cast<int>(std::lround(scroll->NormalizedPosition().y * 100))) : "-");
    // How far the king's shop list can be dragged, in its own units: 0 when all of it fits its frame.
    GameObject* content = GameObject::Find("/Shop/KingsShop/Screen/Panel/Scroll/Content");
    const auto* viewRect = list ? list->GetComponent<RectTransform>() : nullptr;
    const auto* contentRect = content ? content->GetComponent<RectTransform>() : nullptr;
    lines.emplace_back("shopTravel", viewRect && contentRect ? std::to_string(static_cast<int>(std::lround(std::max(
                                                                   0.0f, contentRect->Size().y - viewRect->Size().y))))
                                                             : "-");
    lines.emplace_back("pricesUnderLocks", PricesUnderLocks());
    lines.emplace_back("locksCut", LocksCut());
    lines.emplace_back("towerGap", TowerGap());
    lines.emplace_back("towerLiftedInPanel", TowerLiftedInPanel());
  });
  return true;
}();

}  // namespace
}  // namespace korvath
