#pragma once
#include <memory>

#include "core/SecureInt32.h"

namespace korvath {

class IObjectiveHandler;
class QuestData;

/// One quest in a daily-quest slot. It counts its objective's achievements while a round runs (never above the
/// required count), and at each round's end stores the count and, once the required count is reached, is
/// complete for good. A model whose id or objective cannot be resolved stays inert at 0.
class QuestModel {
 public:
  explicit QuestModel(int questId);
  ~QuestModel();
  QuestModel(const QuestModel&) = delete;
  QuestModel& operator=(const QuestModel&) = delete;

  /// The quest's table entry; null when the id is unknown.
  const QuestData* Description() const { return _description; }
  SecureInt32 Counter() const { return _counter; }
  int QuestId() const { return _questId; }
  bool IsComplete() const { return _isComplete; }
  /// An achievement raised the count in the running (or last) round.
  bool IsUpdated() const { return _isUpdated; }

  /// Completes the quest at once (the quests window has charged for it).
  void PurchaseQuest();
  /// Deletes the stored count, then `Dispose`.
  void Clear();
  /// Detaches from every event; the model counts nothing afterwards.
  void Dispose();

 private:
  void ApplyProgress();
  void StopCounting();
  void ObjectiveHandlerOnObjectiveAchieved();
  void GameControllerOnRoundStarted();
  void GameControllerOnRoundFinished();

  const QuestData* _description = nullptr;
  SecureInt32 _counter = 0;
  int _questId = -1;
  bool _isComplete = false;
  bool _isUpdated = false;
  bool _isCounting = false;
  std::unique_ptr<IObjectiveHandler> _objectiveHandler;
};

}  // namespace korvath
