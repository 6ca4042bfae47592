/*
 * Shows the dialogs in which the player picks between the device's and the cloud's progress. One
 * answer callback travels along the path, from account mismatch to difference to confirmation, and
 * each dialog hides itself before it opens the next or answers. The copies travel as shared
 * pointers, so they stay alive while a dialog holds them. The controller at the end is how other
 * code reaches the dialogs of the current scene, and its accessors can give null.
 */
#include "online/sync/SyncDialogs.h"

#include "core/texts/TextLocalizator.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"
#include "windows/NotificationWindow.h"

namespace korvath {

KORVATH_COMPONENT(GameProgressView);
KORVATH_COMPONENT(ConfirmationDialog);
KORVATH_COMPONENT(DifferenceDialog);
KORVATH_COMPONENT(AccountsMismatchDialog);
KORVATH_COMPONENT(FeatureUnavailableDialog);
KORVATH_COMPONENT(ProgressSavingSystemController);

namespace {

// The back key runs `handler` of the dialog while it is open.
template <class Dialog>
void OnBackKey(BackButtonHandler& back, Dialog& dialog, void (Dialog::*handler)()) {
  // The id is taken now so that the closure can test whether the dialog still lives without
  // touching the reference, which dangles once the dialog is destroyed.
  const ObjectId self = dialog.Id();
  back.SetCloseMethod([&dialog, self, handler] {
    if (Object::IsLive(self)) (dialog.*handler)();
  });
}

void Answer(const ProgressDialogAnswer& callback, std::shared_ptr<const GameProgress> progress, bool confirmed) {
  // A dialog shown without a callback still closes normally; its answer is simply dropped.
  if (callback) callback(std::move(progress), confirmed);
}

}  // namespace

void GameProgressView::SetProgress(std::shared_ptr<const GameProgress> progress) {
  // The copy is kept as well as shown, because the dialogs read it back through Progress() when a
  // button is pressed. Null replaces the stored copy but leaves the label texts as they were.
  _gameProgress = std::move(progress);
  if (!_gameProgress) return;
  _helmetsCountLabel->SetText(std::to_string(_gameProgress->AvailableHelmetsIds.size()));
  _castleLevelLabel->SetText(std::to_string(_gameProgress->TowerLevel));
  _highscoreLabel->SetText(std::to_string(_gameProgress->SummerlandVolcanoHighscore));
  _starsLabel->SetText(std::to_string(_gameProgress->StarsCount));
  _crownsLabel->SetText(std::to_string(_gameProgress->CrownsCount));
}

// Fields receives the string, not the C++ identifier, so renaming a member does not call for a
// change to its string.
void GameProgressView::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_helmetsCountLabel", _helmetsCountLabel);
  fields("_castleLevelLabel", _castleLevelLabel);
  fields("_highscoreLabel", _highscoreLabel);
  fields("_starsLabel", _starsLabel);
  fields("_crownsLabel", _crownsLabel);
}

// The object is activated last, when the callback and the labels already belong to the new
// question.
void ConfirmationDialog::SetData(std::shared_ptr<const GameProgress> progress, ProgressDialogAnswer callback) {
  _callback = std::move(callback);
  _progressView->SetProgress(std::move(progress));
  GetGameObject().SetActive(true);
}
void ConfirmationDialog::Awake() { OnBackKey(*_backButtonHandler, *this, &ConfirmationDialog::OnNoButtonClick); }
// The dialog hides before it answers. In the other order, a callback that showed this dialog again
// would have it closed straight afterwards.
void ConfirmationDialog::OnYesButtonClick() {
  GetGameObject().SetActive(false);
  Answer(_callback, _progressView->Progress(), true);
}
// Unlike a cancel, which passes null, this passes the declined copy, so the receiver can tell the
// two apart.
void ConfirmationDialog::OnNoButtonClick() {
  GetGameObject().SetActive(false);
  Answer(_callback, _progressView->Progress(), false);
}
void ConfirmationDialog::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_progressView", _progressView);
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("OnYesButtonClick", &ConfirmationDialog::OnYesButtonClick);
  fields.Message("OnNoButtonClick", &ConfirmationDialog::OnNoButtonClick);
}

// The mode does two jobs: it picks the texts here, and it is stored because the device button acts
// on it later. The callback is stored too, since it may have to be handed on to a confirmation
// dialog.
void DifferenceDialog::Display(std::shared_ptr<const GameProgress> device, std::shared_ptr<const GameProgress> cloud,
                               ProgressDialogAnswer callback, bool isUnlink) {
  _callback = std::move(callback);
  _deviceGameProgressView->SetProgress(std::move(device));
  _cloudGameProgressView->SetProgress(std::move(cloud));
  _isUnlink = isUnlink;
  _title->SetLocalizationKey(std::string(isUnlink ? _unlinkTitle.key : _conflictTitle.key));
  _deviceButtonLabel->SetLocalizationKey(
      std::string(isUnlink ? _unlinkDeviceButtonLabel.key : _conflictDeviceButtonLabel.key));
  GetGameObject().SetActive(true);
}
void DifferenceDialog::Awake() { OnBackKey(*_backButtonHandler, *this, &DifferenceDialog::OnCancelButtonClick); }
// The cloud copy goes through confirmation in both modes. The confirmation dialog gets its own
// copy of the callback and gives the answer from then on.
void DifferenceDialog::OnUseCloudDataButtonClick() {
  GetGameObject().SetActive(false);
  _cloudConfirmationDialog->SetData(_cloudGameProgressView->Progress(), _callback);
}
// In conflict mode the device copy needs a confirmation, so a yes arrives as (device, true). In
// unlink mode it is answered at once as (device, false). The flag alone therefore does not tell a
// refusal from a choice: the receiver must also look at the mode and at which copy came back.
void DifferenceDialog::OnUseDeviceDataButtonClick() {
  GetGameObject().SetActive(false);
  if (_isUnlink) return Answer(_callback, _deviceGameProgressView->Progress(), false);
  _deviceConfirmationDialog->SetData(_deviceGameProgressView->Progress(), _callback);
}
// This is the one exit of the dialog that passes no copy, which marks the whole choice as
// abandoned.
void DifferenceDialog::OnCancelButtonClick() {
  GetGameObject().SetActive(false);
  Answer(_callback, nullptr, false);
}
void DifferenceDialog::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_deviceGameProgressView", _deviceGameProgressView);
  fields("_cloudGameProgressView", _cloudGameProgressView);
  fields("_deviceConfirmationDialog", _deviceConfirmationDialog);
  fields("_cloudConfirmationDialog", _cloudConfirmationDialog);
  fields("_title", _title);
  fields("_deviceButtonLabel", _deviceButtonLabel);
  fields("_conflictTitle", _conflictTitle);
  fields("_conflictDeviceButtonLabel", _conflictDeviceButtonLabel);
  fields("_unlinkTitle", _unlinkTitle);
  fields("_unlinkDeviceButtonLabel", _unlinkDeviceButtonLabel);
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("OnUseCloudDataButtonClick", &DifferenceDialog::OnUseCloudDataButtonClick);
  fields.Message("OnUseDeviceDataButtonClick", &DifferenceDialog::OnUseDeviceDataButtonClick);
  fields.Message("OnCancelButtonClick", &DifferenceDialog::OnCancelButtonClick);
}

// Only the two account names are shown here. The copies are held unseen until the player chooses
// to unlink, when the difference dialog needs them.
void AccountsMismatchDialog::Display(const std::string& username, const std::string& savedUsername,
                                     std::shared_ptr<const GameProgress> device,
                                     std::shared_ptr<const GameProgress> cloud, ProgressDialogAnswer callback) {
  _callback = std::move(callback);
  _deviceGameProgress = std::move(device);
  _cloudGameProgress = std::move(cloud);
  _userAccountNameLabel->SetText(username);
  _savedAccountNameLabel->SetText(savedUsername);
  GetGameObject().SetActive(true);
}
void AccountsMismatchDialog::Awake() {
  OnBackKey(*_backButtonHandler, *this, &AccountsMismatchDialog::OnCancelButtonClick);
}
// The final true opens the difference dialog in unlink mode, which changes its title and device
// button and lets the device copy be chosen without confirmation.
void AccountsMismatchDialog::OnUnlinkProgressButtonClick() {
  GetGameObject().SetActive(false);
  _differenceDialog->Display(_deviceGameProgress, _cloudGameProgress, _callback, true);
}
void AccountsMismatchDialog::OnCancelButtonClick() {
  GetGameObject().SetActive(false);
  Answer(_callback, nullptr, false);
}
void AccountsMismatchDialog::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_differenceDialog", _differenceDialog);
  fields("_userAccountNameLabel", _userAccountNameLabel);
  fields("_savedAccountNameLabel", _savedAccountNameLabel);
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("OnUnlinkProgressButtonClick", &AccountsMismatchDialog::OnUnlinkProgressButtonClick);
  fields.Message("OnCancelButtonClick", &AccountsMismatchDialog::OnCancelButtonClick);
}

// Unlike the dialogs above, this one takes no callback and reports nothing when it closes.
void FeatureUnavailableDialog::Display() { GetGameObject().SetActive(true); }
void FeatureUnavailableDialog::OnCancelButtonClick() { GetGameObject().SetActive(false); }

// The scene is searched first, and Instance() is reached only when the search found a controller.
// A scene without one therefore gives null.
ProgressSavingSystemController* ProgressSavingSystemController::Find() {
  const auto found = GameObject::FindObjectsOfType<ProgressSavingSystemController>();
  return found.empty() ? nullptr : &Instance();
}
// This accessor and the three below search again on each call, so the result follows the current
// scene. Callers have to test for null before use.
AccountsMismatchDialog* ProgressSavingSystemController::AccountsMismatch() {
  ProgressSavingSystemController* self = Find();
  return self ? self->_accountsMismatchDialog.Get() : nullptr;
}
DifferenceDialog* ProgressSavingSystemController::ConflictDialog() {
  ProgressSavingSystemController* self = Find();
  return self ? self->_differenceDialog.Get() : nullptr;
}
GameObject* ProgressSavingSystemController::WaitingScreen() {
  ProgressSavingSystemController* self = Find();
  return self ? self->_waitingScreen.Get() : nullptr;
}
NotificationWindow* ProgressSavingSystemController::SyncronizationFailedWindow() {
  ProgressSavingSystemController* self = Find();
  return self ? self->_syncronizationFailedWindow.Get() : nullptr;
}
void ProgressSavingSystemController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_accountsMismatchDialog", _accountsMismatchDialog);
  fields("_differenceDialog", _differenceDialog);
  fields("_waitingScreen", _waitingScreen);
  fields("_syncronizationFailedWindow", _syncronizationFailedWindow);
}

}  // namespace korvath
