/*
 * Opens a reward chest in one of two ways, chosen by a flag that the showing methods set. In the
 * plain state a click plays the chest's opening animation directly. In the video state a click
 * asks for a rewarded ad, and the animation waits for the ad manager's finished event with the
 * matching tag.
 */
#include "windows/quests/OpenQuestChestButton.h"

#include "online/ads/AdManager.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "windows/quests/QuestRewardWindow.h"

namespace korvath {

KORVATH_COMPONENT(OpenQuestChestButton);

void OpenQuestChestButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_adIcon", _adIcon);
  fields("_openText", _openText);
  fields("_chestAnimator", _chestAnimator);
}

void OpenQuestChestButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &OpenQuestChestButton::OnClick);
  // AdFinished is shared by the whole program, so OnDestroy has to take this listener off again.
  AdManager::AdFinished.Add(this, &OpenQuestChestButton::AdManagerOnAdFinished);
}

void OpenQuestChestButton::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &OpenQuestChestButton::OnClick);
  AdManager::AdFinished.Remove(this, &OpenQuestChestButton::AdManagerOnAdFinished);
}

void OpenQuestChestButton::Show() {
  ButtonComponent::Show();
  _adIcon->SetActive(false);
  _openText->SetActive(true);
  _isDefaultState = true;
}

void OpenQuestChestButton::ShowState(bool isDefaultState) {
  if (isDefaultState) {
    Show();
  } else {
    _adIcon->SetActive(true);
    _openText->SetActive(false);
  }
  _isDefaultState = isDefaultState;
}

void OpenQuestChestButton::OnClick(ButtonComponent& /*button*/) {
  if (_isDefaultState) {
    _chestAnimator->Play("ChestOpening");
    return;
  }
  Ref<OpenQuestChestButton> self(this);
  // This callback only hides the button after a shown ad; AdManagerOnAdFinished opens the chest.
  AdManager::Instance().ShowRewardedAd(std::string(QuestRewardWindow::ExpectedAdTag), [self](bool shown) {
    if (shown && self) self->Hide(true);
  });
}

void OpenQuestChestButton::AdManagerOnAdFinished(std::string tag) {
  if (tag == QuestRewardWindow::ExpectedAdTag) _chestAnimator->Play("ChestOpening");
}

}  // namespace korvath
