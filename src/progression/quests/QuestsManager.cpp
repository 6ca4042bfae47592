/*
 * Keeps a fixed number of daily-quest slots, where a slot's index is the same in `_questsModels`
 * and in the stored quest ids. An empty slot is a null model and a stored id of -1. The slots are
 * built once, at the start or when enough sessions have been played, and `Update` then refills
 * empty ones whose waiting time is over. Finishing a quest starts that wait, while discarding one
 * draws a replacement at once.
 */
#include "progression/quests/QuestsManager.h"

#include "core/data/GameData.h"
#include "core/data/GameDataQuests.h"
#include "core/settings/GameSettings.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsDescriptions.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(QuestsManager);

namespace {

// An unknown id gives null just like -1, so a stored id that the table no longer lists leaves an
// empty slot, which `Update` can refill.
std::unique_ptr<QuestModel> ModelFor(int questId) {
  if (questId == -1) return nullptr;
  const QuestsDescriptions* table = QuestsDescriptions::Instance();
  if (!table || !(*table)[questId]) return nullptr;  // the table has logged the unknown id
  return std::make_unique<QuestModel>(questId);
}

void CancelQuestNotification(int index) { PushNotifications::Instance().CancelQuestNotification(index); }
void ScheduleQuestNotification(int index) { PushNotifications::Instance().TryScheduleQuestNotification(index); }

}  // namespace

QuestsManager::~QuestsManager() { DisposeModels(); }

const std::vector<std::unique_ptr<QuestModel>>& QuestsManager::QuestsModels() { return Instance()._questsModels; }
int QuestsManager::MaxQuestsCount() { return Instance()._maxQuestsCount; }
bool QuestsManager::AreQuestsAvailable() {
  return GameSettings::GameSessionsAmount() >= Instance()._requiredSessionNumber;
}
// Created on first use and never destroyed, so the value does not depend on one manager's lifetime
// or on the order in which statics are torn down.
Observable<bool>& QuestsManager::IsInitialized() {
  static auto* initialized = new Observable<bool>(false);
  return *initialized;
}
float QuestsManager::SecondsBetweenQuests() { return Instance()._hoursBetweenQuests * 3600.0f; }

void QuestsManager::Awake() {
  MonoSingleton::Awake();
  if (&Instance() != this) return;  // a second manager removes itself
  // Listens for rounds only while quests are still locked; otherwise `Start` builds the slots.
  if (!AreQuestsAvailable() && !IsInitialized()) {
    GameController::RoundStarted.Add(this, &QuestsManager::GameControllerOnRoundStarted);
    _isListeningForAvailability = true;
  }
}

void QuestsManager::Start() {
  // Quests available from the start: build the slots now, so that no launch pop-up can leave them unbuilt.
  if (&Instance() == this && AreQuestsAvailable()) Initialize();
}

void QuestsManager::GameControllerOnRoundStarted() {
  if (!AreQuestsAvailable()) return;  // the round count has been raised for this round already
  GameController::RoundStarted.Remove(this, &QuestsManager::GameControllerOnRoundStarted);
  _isListeningForAvailability = false;
  if (IsInitialized()) return;
  // Stored before `Initialize` reads the ids, so the first slot opens with the tutorial quest.
  GameData::Quests::SetQuestId(0, QuestsDescriptions::_tutorialQuestId);
  if (!GameController::isGameStarted) {
    Initialize();
    return;
  }
  // While a game is running, the slots are built only at the round's end, so their models first
  // count in the next round.
  GameController::RoundFinished.Add(this, &QuestsManager::GameControllerOnRoundFinished);
  _isWaitingForRoundEnd = true;
}

void QuestsManager::GameControllerOnRoundFinished() {
  GameController::RoundFinished.Remove(this, &QuestsManager::GameControllerOnRoundFinished);
  _isWaitingForRoundEnd = false;
  Initialize();
}

// Reads the stored ids, fills the empty slots that are due and then makes the models. The check at
// the top keeps a second call from appending the slots again.
void QuestsManager::Initialize() {
  if (IsInitialized()) return;
  std::vector<int> ids;
  for (int i = 0; i < _maxQuestsCount; ++i) ids.push_back(GameData::Quests::GetQuestId(i));

  // The tutorial quest is put only into an empty first slot, and only if no other slot holds it,
  // so it neither replaces a quest nor appears twice.
  if (!GameData::IsQuestsTutorialComplete() && !ids.empty() && ids[0] == -1) {
    bool held = false;
    for (int id : ids) held = held || id == QuestsDescriptions::_tutorialQuestId;
    if (!held) {
      ids[0] = QuestsDescriptions::_tutorialQuestId;
      GameData::Quests::SetQuestId(0, ids[0]);
    }
  }

  const DateTime now = TrustedClock::Now();
  for (int i = 0; i < _maxQuestsCount; ++i) {
    auto& id = ids[static_cast<size_t>(i)];
    // A slot that holds a quest is kept, and an empty one is left until its time has come.
    if (id != -1 || now < GameData::Quests::GetNextQuestDateTime(i)) continue;
    id = QuestsDescriptions::GetRandomQuestId();
    GameData::Quests::SetQuestId(i, id);
    if (id != -1) GameData::Quests::SetHasUnreviewedQuests(true);
  }

  // Adds an entry for each slot, null ones included; skipping them would shift the later slots to
  // wrong indexes.
  for (int id : ids) _questsModels.push_back(ModelFor(id));
  // Set after the models are in place, so observers find the slots already built.
  IsInitialized().SetValue(true);
}

void QuestsManager::Update() {
  // Empty until `Initialize` has run, so no slot is filled before that.
  if (_questsModels.empty()) return;
  const DateTime now = TrustedClock::Now();
  for (size_t i = 0; i < _questsModels.size(); ++i) {
    if (_questsModels[i]) continue;
    const int index = static_cast<int>(i);
    if (!(now > GameData::Quests::GetNextQuestDateTime(index))) continue;
    const int id = QuestsDescriptions::GetRandomQuestId();
    GameData::Quests::SetQuestId(index, id);
    // The slot stays empty and its time is unchanged, so the next update tries again.
    if (id == -1) continue;
    _questsModels[i] = std::make_unique<QuestModel>(id);
    GameData::Quests::SetHasUnreviewedQuests(true);
  }
}

// Replaces the slot's quest without a wait and leaves the stored next-quest time untouched. False
// means a bad index or that no quest could be drawn; in the latter case the slot is left empty.
bool QuestsManager::Discard(int questIndex) {
  auto& models = Instance()._questsModels;
  if (questIndex < 0 || static_cast<size_t>(questIndex) >= models.size()) {
    Log::Error("Unexpected quest index: {0}", questIndex);
    return false;
  }
  auto& entry = models[static_cast<size_t>(questIndex)];
  if (entry) {
    // Deletes the stored count and detaches the old model before a new one takes the slot.
    entry->Clear();
    entry.reset();
  }
  const int id = QuestsDescriptions::GetRandomQuestId();
  if (id != -1) entry = std::make_unique<QuestModel>(id);
  CancelQuestNotification(questIndex);
  // Also stores -1 after a failed draw, so the discarded quest does not come back when the slots
  // are next built.
  GameData::Quests::SetQuestId(questIndex, id);
  return id != -1;
}

// Empties the slot and starts its wait. The quest's completion is not checked here, so that is up
// to the caller.
void QuestsManager::FinilizeQuest(int index) {
  QuestsManager& manager = Instance();
  auto& models = manager._questsModels;
  if (index < 0 || static_cast<size_t>(index) >= models.size() || !models[static_cast<size_t>(index)]) {
    Log::Error("Unexpected situation: quest model for quest with index '{0}' is null!", index);
    return;
  }
  models[static_cast<size_t>(index)]->Clear();
  models[static_cast<size_t>(index)].reset();
  GameData::Quests::SetQuestId(index, -1);
  // With 8 hours between quests, a quest finished at 10:00 leaves the slot empty until `Update`
  // first runs after 18:00.
  GameData::Quests::SetNextQuestDateTime(index, TrustedClock::Now().AddHours(manager._hoursBetweenQuests));
  ScheduleQuestNotification(index);
}

void QuestsManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  // The two flags record which round events are still attached, so only those are removed.
  if (_isListeningForAvailability)
    GameController::RoundStarted.Remove(this, &QuestsManager::GameControllerOnRoundStarted);
  if (_isWaitingForRoundEnd) GameController::RoundFinished.Remove(this, &QuestsManager::GameControllerOnRoundFinished);
  DisposeModels();
}

// Detaches the models but leaves them in the list, so indexes stay valid. `OnDestroy` and the
// destructor may both call it, since a model can be disposed of repeatedly.
void QuestsManager::DisposeModels() {
  for (auto& model : _questsModels)
    if (model) model->Dispose();
}

// At least one slot is required, while a wait or session requirement of 0 is allowed: slots then
// refill almost at once, and quests are open from the first launch.
void QuestsManager::Describe(Fields& fields) {
  fields("_maxQuestsCount", _maxQuestsCount).Above(0);
  fields("_hoursBetweenQuests", _hoursBetweenQuests).AtLeast(0);
  fields("_requiredSessionNumber", _requiredSessionNumber).AtLeast(0);
}

}  // namespace korvath
