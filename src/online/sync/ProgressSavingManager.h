#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "online/sync/GameProgress.h"
#include "online/sync/ProgressSavingSystem.h"
#include "platform/scene/Routines.h"

namespace korvath {

/// Keeps the device's progress and the cloud copy in step. A synchronisation loads the cloud copy, checks that
/// it was last synchronised with the signed-in account, and then either merges the device into it and saves it
/// silently or, when the cloud holds progress the device lacks, lets the player choose a copy in the sync
/// dialogs. Choosing the cloud's rewrites the device's game data and resets a running game; choosing the
/// device's overwrites the cloud. Owned by the social sign-in manager.
class ProgressSavingManager {
 public:
  using Answer = std::function<void(bool)>;

  explicit ProgressSavingManager(float timeout, std::unique_ptr<ProgressSavingSystem> system = nullptr);
  ~ProgressSavingManager();
  ProgressSavingManager(const ProgressSavingManager&) = delete;
  ProgressSavingManager& operator=(const ProgressSavingManager&) = delete;

  void Dispose();
  /// One synchronisation; `answer` (may be null) receives at most one answer.
  void TryToSyncProgress(bool showLoadingScreen, bool forceSync, Answer answer);
  void ApplyAndSaveProgress(bool isResetRequired, const GameProgress& progress, Answer answer);

  /// Whether the cloud copy holds progress the device lacks (each rule that holds is logged).
  static bool IsConflict(const GameProgress& cloud, const GameProgress& device);
  /// Copies the device's values into the cloud copy where they differ; true when something changed.
  static bool Merge(GameProgress& cloud, const GameProgress& device);

  ProgressSavingSystem& System() { return *_progressSavingSystem; }

 private:
  static void RoundFinished();
  void OnLoaded(bool success, std::optional<GameProgress> cloud, bool showLoadingScreen, const Answer& answer);
  void OnDialogAnswer(const std::shared_ptr<GameProgress>& cloud, const GameProgress* chosen, bool confirmed,
                      const Answer& answer);
  void RestoreDevice(const GameProgress& progress);
  /// After a restore: the shop opens on a king's gift that is due, else the gift's notices are scheduled (or
  /// the player is asked whether he wants them).
  void RestoreKingsGift(bool gameOver);
  static void SetWaitingScreen(bool shown);

  float _timeout;
  std::unique_ptr<ProgressSavingSystem> _progressSavingSystem;
  RoutineHandle _abortPointer;
  bool _disposed = false;
  static inline ProgressSavingManager* _roundEndTarget = nullptr;
};

}  // namespace korvath
