/*
 * Leads the player from the shop button to the king's gift, through the reward window and out of
 * the shop. Each click handler drops its own hook, puts its control back and prepares the next
 * one. The stage becomes KingsShopComplete when the gift is tapped and None when the reward window
 * closes, while the shop's close button is still to be lifted. Leaving that window or the shop by
 * another way than its button leads into the same handlers, and LaunchTutorial is called once the
 * shop is left.
 */
#include <vector>

#include "core/data/GameData.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/scene/GameObject.h"
#include "platform/time/TrustedClock.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/DisplayableComponent.h"
#include "ui/KingRewardButton.h"
#include "windows/KingsChestWindow.h"

namespace korvath {

namespace {
void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }
}  // namespace

void TutorialController::ShowShopButton() {
  // With the gate closed or no button there is no blocker either, so the menu stays usable.
  if (!IsMenuGateOpen() || !_shopButton) return;
  ShowBlocker();
  _shopButton->Clicked.Remove(this, &TutorialController::ShopButtonOnClick);
  _shopButton->Clicked.Add(this, &TutorialController::ShopButtonOnClick);
  Lift(*_shopButton);  // its phantom keeps its place through a turn of the screen
  Send("Shop_Tutorial_Open_Button_Highlighted");
}

// The shop's own blocker darkens it all but the king's gift, which is lifted over it.
void TutorialController::ShopButtonOnClick() {
  _shopButton->Clicked.Remove(this, &TutorialController::ShopButtonOnClick);
  PutBack(*_shopButton);
  // The king's reward heads the list: it stays in sight until it is taken.
  if (_shopScrollRect) {
    // A vertical position of 1 is the top of the list. Scrolling comes back in
    // KingRewardButtonOnClick.
    _shopScrollRect->SetEnabled(false);
    _shopScrollRect->SetNormalizedPosition({0, 1});
  }
  // HideBlocker clears _isBlockerShown, so it must come before the flag is set for the shop's
  // blocker; the other way round the flag would read false with a blocker up.
  HideBlocker();
  _shopBlocker->Show();
  _isBlockerShown = true;
  if (Animator* animator = _shopBlocker->Animator()) animator->Play("ShopBlockerAppearance", true);
  // The phantom is made before the lift, as in Lift, so that it takes the gift's place in the list
  // and not one in the overlay.
  FakeObjectPosition(_kingRewardButton->GetGameObject());
  HighlightObject(_kingRewardButton->GetTransform());
  _kingRewardButton->Click.Remove(this, &TutorialController::KingRewardButtonOnClick);
  _kingRewardButton->Click.Add(this, &TutorialController::KingRewardButtonOnClick);
  Send("Shop_Tutorial_Open_Button_Clicked");
}

// Moves the step from the gift to the reward window. The gift goes back into the list before the
// shop's blocker hides and scrolling is freed.
void TutorialController::KingRewardButtonOnClick(ButtonComponent& button) {
  button.Click.Remove(this, &TutorialController::KingRewardButtonOnClick);
  RemoveObjectHighlight(button.GetTransform());
  StopFakingPosition(button.GetGameObject());
  _rewardWindowCloseButton->Clicked.Remove(this, &TutorialController::KingRewardWindowCloseButtonOnClick);
  _rewardWindowCloseButton->Clicked.Add(this, &TutorialController::KingRewardWindowCloseButtonOnClick);
  // Closed by the back key as well as by its button, the window ends this step alike.
  _kingsChestWindow->Closed.Remove(this, &TutorialController::KingsChestWindowOnClosed);
  _kingsChestWindow->Closed.Add(this, &TutorialController::KingsChestWindowOnClosed);
  SetStage(TutorialStage::KingsShopComplete);
  _shopBlocker->Hide(true);
  _isBlockerShown = false;
  if (_shopScrollRect) _shopScrollRect->SetEnabled(true);
  // RewardReceived belongs to the reward window class, not to one window, and outlasts this step.
  // The flag mirrors the subscription: it prevents a second one and tells the close handler
  // whether there is one to remove.
  if (!_isKingsRewardWatched)
    RewardWindow::RewardReceived.Add(this, &TutorialController::KingsRewardWindowOnRewardReceived);
  _isKingsRewardWatched = true;
  Send("Shop_Tutorial_King_Reward_Opened");
}

void TutorialController::KingsRewardWindowOnRewardReceived(std::string_view windowType,
                                                           const std::vector<RewardInformation>& /*rewards*/) {
  // Other reward windows raise this event too. A "QuestRewardWindow" raise, for example, returns
  // here and leaves the subscription waiting for the king's chest.
  if (windowType != "KingsChestWindow") return;
  RewardWindow::RewardReceived.Remove(this, &TutorialController::KingsRewardWindowOnRewardReceived);
  _isKingsRewardWatched = false;
  if (_rewardWindowCloseButtonAnimator) _rewardWindowCloseButtonAnimator->Play("TutorialFocus");
}

void TutorialController::KingsChestWindowOnClosed(Window& /*window*/) { KingRewardWindowCloseButtonOnClick(); }

void TutorialController::KingRewardWindowCloseButtonOnClick() {
  // The flag is still set if the window closes before its reward was reported; the hook is dropped
  // here so that a later reward does not start the focus animation.
  if (_isKingsRewardWatched)
    RewardWindow::RewardReceived.Remove(this, &TutorialController::KingsRewardWindowOnRewardReceived);
  _isKingsRewardWatched = false;
  _rewardWindowCloseButton->Clicked.Remove(this, &TutorialController::KingRewardWindowCloseButtonOnClick);
  _kingsChestWindow->Closed.Remove(this, &TutorialController::KingsChestWindowOnClosed);
  if (_rewardWindowCloseButtonAnimator) _rewardWindowCloseButtonAnimator->Play("Idle");
  SetStage(TutorialStage::None);
  _shopCloseButton->Clicked.Remove(this, &TutorialController::ShopScreenCloseButtonOnClick);
  _shopCloseButton->Clicked.Add(this, &TutorialController::ShopScreenCloseButtonOnClick);
  Lift(*_shopCloseButton);
  // Marks the last leg, which the stage no longer shows because it is None by now.
  // WatchShopClosing acts only while this is set.
  _isShopCloseLifted = true;
  SetEnabled(true);  // the after-frame step sees the shop close however it closes
  Send("Shop_Tutorial_King_Reward_Close_Button_Clicked");
}

void TutorialController::ShopScreenCloseButtonOnClick() {
  // Cleared first, so that WatchShopClosing does not run this handler again on the following
  // frames while the shop is closed.
  _isShopCloseLifted = false;
  _shopCloseButton->Clicked.Remove(this, &TutorialController::ShopScreenCloseButtonOnClick);
  PutBack(*_shopCloseButton);
  HideBlocker();
  Send("Shop_Tutorial_Close_Button_Clicked");
  // Comes last, when the hook, the lifted button and the blocker are gone, so a tutorial launched
  // from here can put up its own.
  LaunchTutorial();
}

// The shop closed by the back key leaves no lifted close button and no hook behind.
void TutorialController::WatchShopClosing() {
  // Checked from LateUpdate every frame the component is enabled. A shop screen that is inactive
  // while its close button is still lifted must have been left without that button.
  if (_isShopCloseLifted && _shopScreen && !_shopScreen->ActiveInHierarchy()) ShopScreenCloseButtonOnClick();
}

}  // namespace korvath
