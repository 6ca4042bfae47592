/*
 * Confirms a follower purchase and carries the rewarded-ad path that lends a follower for a test
 * drive. The caller sets the description first, then displays the dialog with an answer callback,
 * which the main button calls with true. Handlers are wired in OnEnable and unwired in OnDisable,
 * so an ad result reaches the dialog only while it is enabled. The ad request and its result are
 * matched by a tag built from the follower's key.
 */
#include "windows/followers/BuyFollowerConfirmationDialog.h"

#include "arsenal/followers/FollowersManager.h"
#include "core/EnumText.h"
#include "core/HapticFeedback.h"
#include "core/data/GameDataFollowers.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"
#include "windows/followers/FollowersWindow.h"

namespace korvath {

KORVATH_COMPONENT(BuyFollowerConfirmationDialog);

void BuyFollowerConfirmationDialog::Describe(Fields& fields) {
  DialogWindow::Describe(fields);
  fields("_testDriveButton", _testDriveButton).Optional();
  fields("_mainButton", _mainButton);
  fields("_priceLabel", _priceLabel);
}

void BuyFollowerConfirmationDialog::SetDescription(const FollowersData::DictionaryElement* description) {
  _description = description;
  if (_priceLabel && description) _priceLabel->SetText(std::to_string(description->Value().Price()));
}

void BuyFollowerConfirmationDialog::OnEnable() {
  DialogWindow::OnEnable();
  if (_testDriveButton) {
    _testDriveButton->Hide(false);
    _testDriveButton->Click.Add(this, &BuyFollowerConfirmationDialog::TestDriveButtonOnClick);
  }
  if (_mainButton) _mainButton->Click.Add(this, &BuyFollowerConfirmationDialog::MainButtonOnClick);
  AdManager::AdFinished.Add(this, &BuyFollowerConfirmationDialog::AdManagerOnAdFinished);
  HapticFeedback::Trigger(HapticType::Warning);
}

void BuyFollowerConfirmationDialog::OnDisable() {
  DialogWindow::OnDisable();
  if (_testDriveButton) _testDriveButton->Click.Remove(this, &BuyFollowerConfirmationDialog::TestDriveButtonOnClick);
  if (_mainButton) _mainButton->Click.Remove(this, &BuyFollowerConfirmationDialog::MainButtonOnClick);
  AdManager::AdFinished.Remove(this, &BuyFollowerConfirmationDialog::AdManagerOnAdFinished);
}

void BuyFollowerConfirmationDialog::MainButtonOnClick(ButtonComponent&) {
  const Answer answer = Callback();  // the answer may open the shortage pop-up over the closed dialog
  // Deactivating runs OnDisable, so the handlers are already unwired when the answer runs.
  GetGameObject().SetActive(false);
  if (answer) answer(true);
}

// A key whose text is "Wolf" gives "TestDriveWolf". Request and result both build the tag here, so
// they must see the same description to match.
std::string BuyFollowerConfirmationDialog::TestDriveTag() const {
  return _description ? "TestDrive" + std::string(EnumText(_description->Key())) : std::string();
}

void BuyFollowerConfirmationDialog::TestDriveButtonOnClick(ButtonComponent&) {
  if (!_testDriveButton || !_description) return;
  // The button is locked until the ad manager replies, which keeps a second tap from asking for
  // another ad. The callback holds a Ref and not the dialog, so it can tell when the button is
  // gone.
  _testDriveButton->SetIsInteractable(false);
  Ref<ButtonComponent> button = _testDriveButton;
  AdManager::Instance().ShowRewardedAd(TestDriveTag(), [button](bool willShow) {
    if (!button) return;
    button->SetIsInteractable(true);
    if (willShow) button->Hide(true);
  });
}

void BuyFollowerConfirmationDialog::AdManagerOnAdFinished(std::string tag) {
  // AdFinished also reports ads asked for elsewhere; only the tag of the follower now described
  // may start the test drive.
  if (!_description || tag != TestDriveTag()) return;
  const FollowerType type = _description->Key();
  GameData::Followers::SetNextTestDriveTime(
      TrustedClock::Now().AddSeconds(GameSettings::FollowersTestDriveTimeOffset()));
  if (_testDriveButton) _testDriveButton->Hide(false);
  // The test-drive type is stored before the selection changes, so handlers of that change already
  // see it. The rows of the followers window detach their toggle handler while they follow the
  // change; otherwise that handler would clear the type again.
  GameData::Followers::SetTestDriveFollowerType(type);
  GameData::Followers::SelectedFollowerType().SetValue(type);
  GameController::Instance().FollowersTestDriveCounter = GameSettings::FollowersTestDriveCount();
  FollowersManager::Instance().ResetFollowers();
  if (UIController* director = UIController::Instance(); director && director->FollowersWindow())
    director->FollowersWindow()->Hide(true);
  Close();
}

}  // namespace korvath
