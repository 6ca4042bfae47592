/*
 * Grants a parallel unlock by one of two routes, and listens for both while the window is enabled.
 * The crown route checks and takes the price on the click; the advert route waits for the
 * manager's event with this window's tag. Both hide the window and raise
 * ParallelUnlockBecameAvailable.
 */
#include "windows/ParallelChestUnlockWindow.h"

#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(ParallelChestUnlockWindow);

void ParallelChestUnlockWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_watchAdButton", _watchAdButton);
  fields("_payCrowns", _payCrowns);
  fields("_priceLabel", _priceLabel);
  fields("_backButtonHandler", _backButtonHandler);
}

void ParallelChestUnlockWindow::Awake() {
  Window::Awake();
  Ref<ParallelChestUnlockWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void ParallelChestUnlockWindow::OnEnable() {
  if (_watchAdButton) {
    // Readiness is sampled when the window is enabled and not polled afterwards.
    if (AdManager::Instance().IsRewardedVideoAdReady())
      _watchAdButton->Show();
    else
      _watchAdButton->Hide(true);
  }
  if (_priceLabel) _priceLabel->SetText(std::to_string(GameSettings::ParallelChestUnlockPrice()));
  // A second enabling without a disabling between them refreshes the button and the price above,
  // but must not add the handlers twice, or one click would be handled twice.
  if (_subscribed) return;
  _subscribed = true;
  if (_watchAdButton) _watchAdButton->Click.Add(this, &ParallelChestUnlockWindow::WatchAdOnClick);
  if (_payCrowns) _payCrowns->Click.Add(this, &ParallelChestUnlockWindow::PayCrownsOnClick);
  AdManager::AdFinished.Add(this, &ParallelChestUnlockWindow::AdManagerOnAdFinished);
}

void ParallelChestUnlockWindow::OnDisable() {
  if (!_subscribed) return;
  _subscribed = false;
  if (_watchAdButton) _watchAdButton->Click.Remove(this, &ParallelChestUnlockWindow::WatchAdOnClick);
  if (_payCrowns) _payCrowns->Click.Remove(this, &ParallelChestUnlockWindow::PayCrownsOnClick);
  AdManager::AdFinished.Remove(this, &ParallelChestUnlockWindow::AdManagerOnAdFinished);
}

void ParallelChestUnlockWindow::WatchAdOnClick(ButtonComponent& /*button*/) {
  // The closure holds the button and not the window, and tests it, because the answer may come
  // after the button is gone. The grant itself is made in AdManagerOnAdFinished.
  Ref<ButtonComponent> button = _watchAdButton;
  AdManager::Instance().ShowRewardedAd(kAdTag, [button](bool shown) {
    if (shown && button) button->Hide(true);
  });
}

void ParallelChestUnlockWindow::AdManagerOnAdFinished(std::string tag) {
  // The event is shared with other users of adverts, so a foreign tag must not grant an unlock.
  if (tag != kAdTag) return;
  ParallelUnlockBecameAvailable.Invoke();
  Hide(true);
}

void ParallelChestUnlockWindow::PayCrownsOnClick(ButtonComponent& /*button*/) {
  // The price is read again at the click instead of being taken from the label.
  const int price = GameSettings::ParallelChestUnlockPrice();
  if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, price)) return;
  // The crowns are taken before the event is raised, so its listeners already see the reduced
  // balance.
  GameData::Resources::Crowns().SetValue(static_cast<int32_t>(GameData::Resources::Crowns()) - price);
  Hide(true);
  ParallelUnlockBecameAvailable.Invoke();
}

}  // namespace korvath
