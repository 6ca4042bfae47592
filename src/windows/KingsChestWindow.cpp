/*
 * Runs one opening of the gift window as a chain of waits. Show resets the state and waits for the
 * chest's animation; OpenChest then settles the amounts and starts two more waits, one that flies
 * the rewards and one that reveals the countdown, which Update refreshes until it runs out. The
 * ad's result arrives outside this chain, through AdManager::AdFinished, so _rewardsShown,
 * _doublingPaid and _doublingPending record how far the opening has come. ShowReminderBlock is the
 * other way in and goes straight to the countdown and the answer buttons.
 */
#include "windows/KingsChestWindow.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "online/ads/AdManager.h"
#include "online/analytics/GameAnalytics.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/TrustedClock.h"
#include "progression/TutorialStage.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(KingsChestWindow);

void KingsChestWindow::Describe(Fields& fields) {
  RewardWindow::Describe(fields);
  fields("_title", _title);
  fields("_chestClosedTitle", _chestClosedTitle).NotEmpty();
  fields("_chestOpenTitle", _chestOpenTitle).NotEmpty();
  fields("_rewardsSpawnDelay", _rewardsSpawnDelay).AtLeast(0);
  fields("_nextRewardTimeLabel", _nextRewardTimeLabel);
  fields("_nextRewardTimeFormat", _nextRewardTimeFormat).NotEmpty();
  fields("_reminderBlock", _reminderBlock);
  fields("_reminderYes", _reminderYes);
  fields("_reminderNo", _reminderNo);
  fields("_nextChestTimeBlock", _nextChestTimeBlock);
  fields("_chest", _chest);
  fields("_chestAnimator", _chestAnimator);
  fields("_watchAdButton", _watchAdButton);
  fields("_rewardsSpawnRect", _rewardsSpawnRect);
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("Show", &KingsChestWindow::Show);
}

void KingsChestWindow::Awake() {
  RewardWindow::Awake();
  Ref<KingsChestWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void KingsChestWindow::OnEnable() {
  RewardWindow::OnEnable();
  if (_reminderYes) _reminderYes->Click.Add(this, &KingsChestWindow::ReminderYesOnClick);
  if (_reminderNo) _reminderNo->Click.Add(this, &KingsChestWindow::ReminderNoOnClick);
  if (_watchAdButton) _watchAdButton->Click.Add(this, &KingsChestWindow::WatchAdOnClick);
  AdManager::AdFinished.Add(this, &KingsChestWindow::AdManagerOnAdFinished);
}

void KingsChestWindow::OnDisable() {
  RewardWindow::OnDisable();
  if (_reminderYes) _reminderYes->Click.Remove(this, &KingsChestWindow::ReminderYesOnClick);
  if (_reminderNo) _reminderNo->Click.Remove(this, &KingsChestWindow::ReminderNoOnClick);
  if (_watchAdButton) _watchAdButton->Click.Remove(this, &KingsChestWindow::WatchAdOnClick);
  AdManager::AdFinished.Remove(this, &KingsChestWindow::AdManagerOnAdFinished);
  // The waiting callbacks test only their reference to the window, and a disabled window can still
  // exist, so both waits have to be stopped here.
  CoroutinesHolder::Stop(_rewardFlight);
  CoroutinesHolder::Stop(_opening);
}

void KingsChestWindow::Show() {
  // Back stays blocked until the reward callback in OpenChest lifts it, so it cannot close the
  // window before the rewards set off.
  if (_backButtonHandler) _backButtonHandler->SetIsBlocked(true);
  _rewardsShown = _doublingPaid = _doublingPending = false;
  RewardWindow::Show();
  // Puts back what ShowReminderBlock changes, the hidden chest and title included, so the two ways
  // in can follow each other in any order.
  SetActive(_chest, true);
  SetActive(_nextChestTimeBlock, false);
  SetActive(_reminderBlock, false);
  if (_watchAdButton) _watchAdButton->Hide(true);
  if (_title) {
    _title->SetLocalizationKey(_chestClosedTitle);
    _title->GetGameObject().SetActive(true);
  }
  Ref<KingsChestWindow> self(this);
  if (_chestAnimator)
    CoroutinesHolder::AfterNewAnimationComplete(_opening, *_chestAnimator, [self] {
      if (self) self->OpenChest();
    });
}

void KingsChestWindow::OpenChest() {
  // Counts the chests opened before this one: 0 means this is the first. The value is read once,
  // and every later choice in this method uses it.
  const int opened = GameSettings::KingChestsAmount().Value();
  PushNotifications& notifications = PushNotifications::Instance();
  // The first chest never asks. From the second on, the question comes only while notifications
  // are off and no earlier yes has set DontAskForNotification.
  const bool showReminder =
      opened >= 1 && !notifications.AreNotificationsEnabled() && !GameSettings::DontAskForNotification();
  if (_watchAdButton) {
    if (AdManager::Instance().IsRewardedVideoAdReady() && GameData::TutorialStage() != TutorialStage::KingsShopComplete)
      _watchAdButton->Show();
    else
      _watchAdButton->Hide(true);
  }
  // The fixed sum is set after the recalculation so that it is the amount that stays. It applies
  // at counts 0 and 1 and to coins only; other resources keep their recalculated amounts, as does
  // everything from count 2 on.
  for (RewardInformation& reward : _rewards) {
    reward.RecalculateResourceAmount();
    if (opened <= 1 && reward.GetResourceType() == ResourceType::Coins)
      reward.SetResourceAmount(GameSettings::KingsChestStartCoinsReward());
  }
  Ref<KingsChestWindow> self(this);
  CoroutinesHolder::AfterRealSeconds(_rewardFlight, _rewardsSpawnDelay, [self, showReminder] {
    if (!self) return;
    KingsChestWindow& window = *self;
    // When the reminder is due, its Yes and No take the place of the close button.
    if (ButtonComponent* close = window.CloseButton()) {
      if (showReminder)
        close->Hide(true);
      else
        close->Show();
    }
    if (window._rewardsSpawnRect) {
      window.DisplayReward(window._rewards, *window._rewardsSpawnRect, false);
      window._rewardsShown = true;
      // The video finished during the delay, so its doubling was held back. It flies now, after
      // the plain rewards, and clearing the flag keeps it from flying twice.
      if (window._doublingPending) {
        window._doublingPending = false;
        window.DisplayReward(window._rewards, *window._rewardsSpawnRect, true);
      }
    }
    if (window._title) window._title->SetLocalizationKey(window._chestOpenTitle);
    if (window._backButtonHandler) window._backButtonHandler->SetIsBlocked(false);
  });
  if (opened == 0) GameAnalytics::NewDesignEvent("FirstKingsChest", "1");
  if (opened == 1) GameAnalytics::NewDesignEvent("SecondKingsChest", "1");
  GameController::ScheduleGift();
  // _opening has finished its wait for the closed chest and is reused for the opening animation.
  // Without an animator the countdown and reminder blocks stay hidden, as Show left them.
  if (!_chestAnimator) return;
  _chestAnimator->Play("Open", true);
  CoroutinesHolder::AfterNewAnimationComplete(_opening, *_chestAnimator, [self, showReminder] {
    if (!self) return;
    SetActive(self->_nextChestTimeBlock, true);
    SetActive(self->_reminderBlock, showReminder);
  });
}

// The callback only hides the button once the ad was shown; the doubling itself is paid in
// AdManagerOnAdFinished. It holds the button and not the window, as it needs nothing else.
void KingsChestWindow::WatchAdOnClick(ButtonComponent& /*button*/) {
  Ref<ButtonComponent> button = _watchAdButton;
  AdManager::Instance().ShowRewardedAd(kExpectedAdTag, [button](bool shown) {
    if (shown && button) button->Hide(true);
  });
}

void KingsChestWindow::AdManagerOnAdFinished(std::string tag) {
  // One doubling per opening, and only of an opening under way: a late answer never pays again.
  if (tag != kExpectedAdTag || _doublingPaid || !_chest || !_chest->ActiveSelf()) return;
  // Marked before the rewards are checked, so a second finish is ignored even while the first is
  // still pending.
  _doublingPaid = true;
  if (!_rewardsShown) {
    _doublingPending = true;
    return;
  }
  if (_rewardsSpawnRect) DisplayReward(_rewards, *_rewardsSpawnRect, true);
}

void KingsChestWindow::Update() {
  // The countdown block doubles as the switch for this method: nothing is counted until OpenChest
  // or ShowReminderBlock turns it on.
  if (!_nextChestTimeBlock || !_nextChestTimeBlock->ActiveSelf()) return;
  const double remaining = DateTime::TotalSeconds(GameData::NextGiftTime().Value() - TrustedClock::Now());
  if (remaining <= 0) {
    // Once: the window is closing, and a hide asked again each frame would never end.
    _nextChestTimeBlock->SetActive(false);
    Answer(false);
    return;
  }
  // The fraction of a second is cut off, then split into hours, minutes and seconds: 3725 gives 1,
  // 2 and 5. Hours are taken modulo 24, so whole days are not shown.
  const auto whole = static_cast<int64_t>(remaining);
  if (_nextRewardTimeLabel)
    _nextRewardTimeLabel->SetText(TextFormat::Format(
        _nextRewardTimeFormat,
        {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)}));
}

void KingsChestWindow::ReminderYesOnClick(ButtonComponent& /*button*/) { Answer(true); }

void KingsChestWindow::ReminderNoOnClick(ButtonComponent& /*button*/) { Answer(false); }

// Common end for both buttons and for a countdown that runs out. Only a yes records that the
// question is settled; a no leaves the setting alone, so a later chest may ask again.
void KingsChestWindow::Answer(bool yes) {
  if (yes) {
    PushNotifications& notifications = PushNotifications::Instance();
    notifications.AskForPermissions();
    GameSettings::SetDontAskForNotification(true);
    notifications.ScheduleNotifications(-1);
  }
  Hide(false);
  // Set only by ShowReminderBlock. It is cleared before the menu is shown, so one such opening
  // brings the menu up once.
  if (_openStartMenu) {
    _openStartMenu = false;
    if (UIController* director = UIController::Instance()) director->ShowStartMenu();
  }
}

// Calls the base Show and not this class's own, so no chest animation is awaited and OpenChest
// does not run. Turning the chest off also makes AdManagerOnAdFinished ignore an ad that finishes
// now. If the next gift is already due, Update answers no at its next run.
void KingsChestWindow::ShowReminderBlock() {
  RewardWindow::Show();
  _openStartMenu = true;
  SetActive(_chest, false);
  if (_watchAdButton) _watchAdButton->Hide(true);
  SetActive(_nextChestTimeBlock, true);
  SetActive(_reminderBlock, true);
  if (_title) _title->GetGameObject().SetActive(false);
}

}  // namespace korvath
