#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "online/sync/GameProgress.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class Label;
class NotificationWindow;
class TextLocalizator;

/// What a sync dialog answers: the copy chosen (none when the player cancelled) and whether he confirmed it.
/// The same answer is handed from dialog to dialog, so one answer reaches the sync per dialog path.
using ProgressDialogAnswer = std::function<void(std::shared_ptr<const GameProgress>, bool confirmed)>;

/// A copy's summary: helmets, tower level, best score, stars and crowns, as plain numbers.
class GameProgressView final : public Component {
 public:
  const std::shared_ptr<const GameProgress>& Progress() const { return _gameProgress; }
  void SetProgress(std::shared_ptr<const GameProgress> progress);
  void Describe(Fields& fields) override;

 private:
  Ref<Label> _helmetsCountLabel, _castleLevelLabel, _highscoreLabel, _starsLabel, _crownsLabel;
  std::shared_ptr<const GameProgress> _gameProgress;
};

/// "Use this copy?": yes answers (copy, true); no and the back key answer (copy, false).
class ConfirmationDialog final : public Component {
 public:
  void SetData(std::shared_ptr<const GameProgress> progress, ProgressDialogAnswer callback);
  void OnYesButtonClick();
  void OnNoButtonClick();
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  Ref<GameProgressView> _progressView;
  Ref<BackButtonHandler> _backButtonHandler;
  ProgressDialogAnswer _callback;
};

/// The two copies side by side, in the conflict mode or the account-change mode.
class DifferenceDialog final : public Component {
 public:
  void Display(std::shared_ptr<const GameProgress> device, std::shared_ptr<const GameProgress> cloud,
               ProgressDialogAnswer callback, bool isUnlink);
  void OnUseCloudDataButtonClick();
  void OnUseDeviceDataButtonClick();
  void OnCancelButtonClick();
  bool IsUnlink() const { return _isUnlink; }
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<GameProgressView> _deviceGameProgressView, _cloudGameProgressView;
  Ref<ConfirmationDialog> _deviceConfirmationDialog, _cloudConfirmationDialog;
  Ref<TextLocalizator> _title, _deviceButtonLabel;
  TextKey _conflictTitle, _conflictDeviceButtonLabel, _unlinkTitle, _unlinkDeviceButtonLabel;
  ProgressDialogAnswer _callback;
  bool _isUnlink = false;
};

/// The cloud copy belongs to another account: unlink shows the copies, cancel answers (none, false).
class AccountsMismatchDialog final : public Component {
 public:
  void Display(const std::string& username, const std::string& savedUsername,
               std::shared_ptr<const GameProgress> device, std::shared_ptr<const GameProgress> cloud,
               ProgressDialogAnswer callback);
  void OnUnlinkProgressButtonClick();
  void OnCancelButtonClick();
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<DifferenceDialog> _differenceDialog;
  Ref<Label> _userAccountNameLabel, _savedAccountNameLabel;
  ProgressDialogAnswer _callback;
  std::shared_ptr<const GameProgress> _deviceGameProgress, _cloudGameProgress;
};

/// A notice with one close button; nothing in the game opens it.
class FeatureUnavailableDialog final : public Component {
 public:
  void Display();
  void OnCancelButtonClick();
};

/// The scene's sync dialogs, waiting screen and failure notice. Each accessor is null while the scene lacks it.
class ProgressSavingSystemController final : public MonoSingleton<ProgressSavingSystemController> {
 public:
  static AccountsMismatchDialog* AccountsMismatch();
  static DifferenceDialog* ConflictDialog();
  static GameObject* WaitingScreen();
  static NotificationWindow* SyncronizationFailedWindow();
  void Describe(Fields& fields) override;

 private:
  static ProgressSavingSystemController* Find();
  Ref<AccountsMismatchDialog> _accountsMismatchDialog;
  Ref<DifferenceDialog> _differenceDialog;
  Ref<GameObject> _waitingScreen;
  Ref<NotificationWindow> _syncronizationFailedWindow;
};

}  // namespace korvath
