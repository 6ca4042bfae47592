/*
 * Runs the two-chest reward from opening to payout. Enabling hides the chest buttons, starts one
 * timer that reveals them and another that allows closing, and subscribes to clicks and finished
 * ads. The first click pays a reward at the chosen chest and turns the other button to its video
 * look; a finished ad with the expected tag pays at that other chest. Which chest was opened first
 * is the state the two payouts share.
 */
#include "windows/quests/QuestRewardWindow.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "ui/BackButtonHandler.h"
#include "windows/quests/OpenQuestChestButton.h"

namespace korvath {

KORVATH_COMPONENT(QuestRewardWindow);

namespace {
bool IsQuestsTutorialRunning() { return GameData::TutorialStage() == TutorialStage::QuestsInProgress; }
}  // namespace

void QuestRewardWindow::Describe(Fields& fields) {
  RewardWindow::Describe(fields);
  fields("_tutorialRewards", _tutorialRewards);
  fields("_openButtonsDelay", _openButtonsDelay).AtLeast(0);
  fields("_closeButtonDelay", _closeButtonDelay).AtLeast(0);
  fields("_rewardsSpawnDelay", _rewardsSpawnDelay).AtLeast(0);
  fields("_openQuestChestButtonLeft", _openQuestChestButtonLeft);
  fields("_openQuestChestButtonRight", _openQuestChestButtonRight);
  fields("_leftChestBlock", _leftChestBlock);
  fields("_rightChestBlock", _rightChestBlock);
  fields("_leftRewardSpawnRect", _leftRewardSpawnRect);
  fields("_rightRewardSpawnRect", _rightRewardSpawnRect);
  fields("_backButtonHandler", _backButtonHandler);
}

void QuestRewardWindow::Awake() {
  RewardWindow::Awake();
  Ref<QuestRewardWindow> self(this);
  _backButtonHandler->SetCloseMethod([self] {
    if (self) self->Hide(false);
  });
}

void QuestRewardWindow::Show(std::function<void()> callback) {
  // Stored before the window shows, so it is in place by the time a chest can be clicked.
  _callback = std::move(callback);
  Window::Show();
}

// Names Window's handler directly, so any override in RewardWindow is passed over.
void QuestRewardWindow::OnCloseClick(ButtonComponent& button) { Window::OnCloseClick(button); }

void QuestRewardWindow::OnEnable() {
  RewardWindow::OnEnable();
  _leftChestBlock->SetActive(true);
  // Decided once per enabling: an ad that becomes ready later does not bring the second chest in.
  _rightChestBlock->SetActive(AdManager::Instance().IsRewardedVideoAdReady() && !IsQuestsTutorialRunning());
  _openQuestChestButtonLeft->Hide(true);
  _openQuestChestButtonRight->Hide(true);
  Ref<QuestRewardWindow> self(this);
  CoroutinesHolder::AfterSeconds(_chestTimerHandle, _openButtonsDelay, [self] {
    if (!self) return;
    self->_openQuestChestButtonLeft->ShowState(true);
    self->_openQuestChestButtonRight->ShowState(true);
  });
  _openQuestChestButtonLeft->Click.Add(this, &QuestRewardWindow::ChestButtonOnClick);
  _openQuestChestButtonRight->Click.Add(this, &QuestRewardWindow::ChestButtonOnClick);
  AdManager::AdFinished.Add(this, &QuestRewardWindow::AdManagerOnAdFinished);
  // The back key is freed by the same timer that shows the close button, so neither way out comes
  // before the other.
  _backButtonHandler->SetIsBlocked(true);
  CoroutinesHolder::AfterSeconds(_closeButtonTimerHandle, _closeButtonDelay, [self] {
    if (!self) return;
    if (ButtonComponent* close = self->CloseButton()) close->Show();
    self->_backButtonHandler->SetIsBlocked(false);
  });
}

void QuestRewardWindow::OnDisable() {
  RewardWindow::OnDisable();
  // Only the two button timers stop here; a payout already waiting keeps its own delay.
  CoroutinesHolder::Stop(_chestTimerHandle);
  CoroutinesHolder::Stop(_closeButtonTimerHandle);
  _openQuestChestButtonLeft->Click.Remove(this, &QuestRewardWindow::ChestButtonOnClick);
  _openQuestChestButtonRight->Click.Remove(this, &QuestRewardWindow::ChestButtonOnClick);
  AdManager::AdFinished.Remove(this, &QuestRewardWindow::AdManagerOnAdFinished);
}

RectTransform& QuestRewardWindow::SpawnRect(bool left) const {
  return left ? *_leftRewardSpawnRect : *_rightRewardSpawnRect;
}

void QuestRewardWindow::ChestButtonOnClick(ButtonComponent& button) {
  // Both subscriptions go at the first click, so the second chest cannot pay through this method
  // or run the callback again; its reward comes from AdManagerOnAdFinished.
  _openQuestChestButtonLeft->Click.Remove(this, &QuestRewardWindow::ChestButtonOnClick);
  _openQuestChestButtonRight->Click.Remove(this, &QuestRewardWindow::ChestButtonOnClick);
  _isUserOpenedLeftChest = &button == _openQuestChestButtonLeft.Get();
  button.Hide(false);
  // A copy, so drawing amounts here leaves the tutorial's and the window's lists unchanged. The
  // amounts are settled before the delay and travel with the closure.
  std::vector<RewardInformation> rewards = IsQuestsTutorialRunning() ? _tutorialRewards : Rewards();
  for (RewardInformation& reward : rewards) reward.RecalculateResourceAmount();
  OpenQuestChestButton& other = _isUserOpenedLeftChest ? *_openQuestChestButtonRight : *_openQuestChestButtonLeft;
  other.ShowState(false);
  Ref<QuestRewardWindow> self(this);
  const bool left = _isUserOpenedLeftChest;
  // Not cancelled by closing: what the chest showed is paid.
  CoroutinesHolder::Instance().AfterSeconds(_rewardsSpawnDelay, [self, rewards, left] {
    if (self) self->DisplayReward(rewards, self->SpawnRect(left), false);
  });
  // The member is emptied before the call, so the callback runs once even if it shows this window
  // again with a new one.
  if (auto callback = std::exchange(_callback, nullptr)) callback();
}

void QuestRewardWindow::AdManagerOnAdFinished(std::string tag) {
  if (tag != ExpectedAdTag) return;
  Ref<QuestRewardWindow> self(this);
  // The video pays at the chest the player did not open first. The side is fixed now, before the
  // delay.
  const bool left = !_isUserOpenedLeftChest;
  CoroutinesHolder::Instance().AfterSeconds(_rewardsSpawnDelay, [self, left] {
    if (!self) return;
    // Drawn anew in the window's own list, so the amounts need not match those of the first chest.
    for (RewardInformation& reward : self->_rewards) reward.RecalculateResourceAmount();
    self->DisplayReward(self->Rewards(), self->SpawnRect(left), true);
  });
}

}  // namespace korvath
