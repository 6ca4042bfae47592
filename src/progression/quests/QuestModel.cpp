/*
 * Turns an objective handler's events into one quest's progress. The handler is active only
 * between a round's start and its end, and each achievement raises the count in memory. The count
 * is stored at the round's end, so a round that never finishes leaves the stored value as it was.
 */
#include "progression/quests/QuestModel.h"

#include <algorithm>

#include "core/data/GameDataQuests.h"
#include "platform/support/Log.h"
#include "progression/objectives/IObjectiveHandler.h"
#include "progression/objectives/ObjectiveHandlersFactory.h"
#include "progression/quests/QuestsDescriptions.h"
#include "round/GameController.h"

namespace korvath {

QuestModel::QuestModel(int questId) : _questId(questId) {
  const QuestsDescriptions* table = QuestsDescriptions::Instance();
  _description = table ? (*table)[questId] : nullptr;
  if (!_description) {
    Log::Error("Unable to get data for QuestId: {0}", questId);
    return;
  }
  _objectiveHandler = ObjectiveHandlersFactory::Create(*_description);
  if (!_objectiveHandler) {
    Log::Error("Unable to create an objective handler for QuestId: {0}", questId);
    return;
  }
  _counter = GameData::Quests::GetModelProgressCounter(questId);
  // Runs before the events are attached, so a stored count that already suffices makes the quest
  // complete from the start.
  ApplyProgress();
  _objectiveHandler->ObjectiveAchieved.Add(this, &QuestModel::ObjectiveHandlerOnObjectiveAchieved);
  GameController::RoundStarted.Add(this, &QuestModel::GameControllerOnRoundStarted);
  GameController::RoundFinished.Add(this, &QuestModel::GameControllerOnRoundFinished);
}

QuestModel::~QuestModel() { Dispose(); }

void QuestModel::ApplyProgress() {
  const int required = _description->RequiredCounterValue();
  // A stored 7 with 5 required becomes 5, is written back as 5 and completes the quest.
  _counter = std::min(_counter.Decoded(), required);
  GameData::Quests::SetModelProgressCounter(_questId, _counter.Decoded());
  if (_counter.Decoded() >= required) _isComplete = true;
}

void QuestModel::GameControllerOnRoundStarted() {
  _isUpdated = false;
  if (_isCounting) return;  // a second start without an end counts nothing twice
  _objectiveHandler->Activate(true);
  _isCounting = true;
}

void QuestModel::GameControllerOnRoundFinished() {
  // The handler is switched off before the count is stored.
  StopCounting();
  ApplyProgress();
}

void QuestModel::ObjectiveHandlerOnObjectiveAchieved() {
  const int counted = std::min(_counter.Decoded() + 1, _description->RequiredCounterValue());
  // At the cap nothing changes: 4 of 5 becomes 5 and sets the flag, while a further achievement
  // leaves both alone.
  if (counted != _counter.Decoded()) _isUpdated = true;
  _counter = counted;
}

void QuestModel::StopCounting() {
  if (!_isCounting) return;
  _objectiveHandler->Activate(false);
  _isCounting = false;
}

void QuestModel::PurchaseQuest() {
  if (!_description) return;
  _counter = _description->RequiredCounterValue();
  ApplyProgress();
}

void QuestModel::Clear() {
  GameData::Quests::DeleteModelProgressCounter(_questId);
  Dispose();
}

// May run more than once, as the destructor calls it again after `Clear`. `_isCounting` keeps the
// handler from being deactivated twice.
void QuestModel::Dispose() {
  if (_objectiveHandler) {
    StopCounting();
    _objectiveHandler->ObjectiveAchieved.Remove(this, &QuestModel::ObjectiveHandlerOnObjectiveAchieved);
  }
  GameController::RoundStarted.Remove(this, &QuestModel::GameControllerOnRoundStarted);
  GameController::RoundFinished.Remove(this, &QuestModel::GameControllerOnRoundFinished);
}

}  // namespace korvath
