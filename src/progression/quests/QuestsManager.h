#pragma once
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/Observable.h"

namespace korvath {

class QuestModel;

/// The daily-quest slots. Each holds a quest or waits, emptied, for its next one: a finished quest empties its
/// slot for `_hoursBetweenQuests` on the clock that resists device-time changes, then the slot draws a new quest.
/// Quests become available after `_requiredSessionNumber` played rounds; the first quest is the tutorial's.
/// Slot contents and waiting times are stored, so they survive restarts.
///
/// The slots are built once per process: at start when quests are available, else at the end of the round that
/// makes them available. A restored progress or a second manager in a reloaded scene builds nothing again.
class QuestsManager final : public MonoSingleton<QuestsManager> {
 public:
  ~QuestsManager() override;

  /// The slots in order; an empty slot is null.
  static const std::vector<std::unique_ptr<QuestModel>>& QuestsModels();
  static int MaxQuestsCount();
  static bool AreQuestsAvailable();
  static Observable<bool>& IsInitialized();
  static float SecondsBetweenQuests();

  /// Builds the slots from the store; does nothing once they are built.
  void Initialize();
  /// Puts a new random quest into the slot at once (its quest, if any, is dropped with its count); true when a
  /// quest could be drawn. The slot's waiting time stays as it was.
  static bool Discard(int questIndex);
  /// Ends the slot's quest after its reward was taken, and starts the slot's wait.
  static void FinilizeQuest(int index);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void GameControllerOnRoundStarted();
  void GameControllerOnRoundFinished();
  void DisposeModels();

  int _maxQuestsCount = 3;
  float _hoursBetweenQuests = 3;
  int _requiredSessionNumber = 3;
  std::vector<std::unique_ptr<QuestModel>> _questsModels;
  bool _isListeningForAvailability = false;
  bool _isWaitingForRoundEnd = false;
};

}  // namespace korvath
