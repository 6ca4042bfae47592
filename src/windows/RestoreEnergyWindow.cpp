/*
 * Refills energy from three buttons, one paid by an advert and two by crowns. OnEnable writes the
 * fixed labels and attaches the handlers, and OnDisable detaches them. Update checks the stored
 * cool-down and the advert's readiness to open or close the free offer and to run its timer. Both
 * crown buttons go through BuyWithCrowns, and the three refills end in AddEnergy; the free one
 * gets there through the AdFinished event and not through the tap itself.
 */
#include "windows/RestoreEnergyWindow.h"

#include <cmath>

#include "core/data/GameData.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/TrustedClock.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {

KORVATH_COMPONENT(RestoreEnergyWindow);

namespace {
constexpr const char* kAdTag = "RestoreEnergyAd";
// Skips a label that is not set, so callers can pass their references without a test.
void SetLabel(const Ref<Label>& label, std::string text) {
  if (label) label->SetText(std::move(text));
}
}  // namespace

void RestoreEnergyWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_adRestoreButton", _adRestoreButton);
  fields("_adRestoreEnergyCount", _adRestoreEnergyCount).AtLeast(1);
  fields("_adRestoreEnergyCountLabel", _adRestoreEnergyCountLabel);
  fields("_adAvailableBackground", _adAvailableBackground);
  fields("_adUnavailableBackground", _adUnavailableBackground);
  fields("_adTimer", _adTimer);
  fields("_adTimerFormat", _adTimerFormat).NotEmpty();
  fields("_smallRestoreButton", _smallRestoreButton);
  fields("_smallRestoreEnergyCount", _smallRestoreEnergyCount).AtLeast(1);
  fields("_smallRestoreEnergyCountLabel", _smallRestoreEnergyCountLabel);
  // A price may be zero but not negative: BuyWithCrowns subtracts it, so a negative one would add
  // crowns.
  fields("_smallRestoreEnergyCost", _smallRestoreEnergyCost).AtLeast(0);
  fields("_smallRestoreEnergyCostLabel", _smallRestoreEnergyCostLabel);
  fields("_hugeRestoreButton", _hugeRestoreButton);
  fields("_hugeRestoreEnergyCount", _hugeRestoreEnergyCount).AtLeast(1);
  fields("_hugeRestoreEnergyCountLabel", _hugeRestoreEnergyCountLabel);
  fields("_hugeRestoreEnergyCost", _hugeRestoreEnergyCost).AtLeast(0);
  fields("_hugeRestoreEnergyCostLabel", _hugeRestoreEnergyCostLabel);
}

void RestoreEnergyWindow::OnEnable() {
  // These texts depend on authored values that this class does not change, so writing them once
  // per enabling is enough; Update rewrites the timer alone.
  SetLabel(_adRestoreEnergyCountLabel, "+" + std::to_string(_adRestoreEnergyCount));
  SetLabel(_smallRestoreEnergyCountLabel, "+" + std::to_string(_smallRestoreEnergyCount));
  SetLabel(_hugeRestoreEnergyCountLabel, "+" + std::to_string(_hugeRestoreEnergyCount));
  SetLabel(_smallRestoreEnergyCostLabel, std::to_string(_smallRestoreEnergyCost));
  SetLabel(_hugeRestoreEnergyCostLabel, std::to_string(_hugeRestoreEnergyCost));
  // No flag guards these additions, so each one needs its matching Remove in OnDisable, with the
  // same object and method. A handler added here and not removed there would be attached twice
  // after the next enabling.
  AdManager::AdFinished.Add(this, &RestoreEnergyWindow::AdManagerOnAdFinished);
  if (_adRestoreButton) _adRestoreButton->Click.Add(this, &RestoreEnergyWindow::AdRestoreOnClick);
  if (_smallRestoreButton) _smallRestoreButton->Click.Add(this, &RestoreEnergyWindow::SmallRestoreOnClick);
  if (_hugeRestoreButton) _hugeRestoreButton->Click.Add(this, &RestoreEnergyWindow::HugeRestoreOnClick);
}

void RestoreEnergyWindow::OnDisable() {
  AdManager::AdFinished.Remove(this, &RestoreEnergyWindow::AdManagerOnAdFinished);
  if (_adRestoreButton) _adRestoreButton->Click.Remove(this, &RestoreEnergyWindow::AdRestoreOnClick);
  if (_smallRestoreButton) _smallRestoreButton->Click.Remove(this, &RestoreEnergyWindow::SmallRestoreOnClick);
  if (_hugeRestoreButton) _hugeRestoreButton->Click.Remove(this, &RestoreEnergyWindow::HugeRestoreOnClick);
  // The controller is reached through a pointer that may be null, hence the test.
  if (UIController* ui = UIController::Instance()) ui->HideCurrencyPanel();
}

// One flag drives both backgrounds and the button, so that exactly one background is asked to show
// and the button can be tapped just when the offer looks open.
void RestoreEnergyWindow::ShowAdOffer(bool available) {
  if (_adAvailableBackground) _adAvailableBackground->SetActive(available);
  if (_adUnavailableBackground) _adUnavailableBackground->SetActive(!available);
  if (_adRestoreButton) _adRestoreButton->SetIsInteractable(available);
}

// The video offer: open when no cool-down runs and a video is ready; a cool-down that has run out is cleared.
void RestoreEnergyWindow::Update() {
  // An empty value means that no cool-down is stored.
  const std::optional<DateTime> until = GameData::NextRestoreEnergyAdTime();
  if (!until && AdManager::Instance().IsRewardedVideoAdReady()) {
    ShowAdOffer(true);
    if (_adTimer) _adTimer->GetGameObject().SetActive(false);
    return;
  }
  ShowAdOffer(false);
  // No cool-down runs but no video is ready either: the offer stays closed, and the timer is
  // hidden because there is nothing to count down to.
  if (!until) {
    if (_adTimer) _adTimer->GetGameObject().SetActive(false);
    return;
  }
  // This must use the same UTC reading with which AdRestoreOnClick computes the end; otherwise the
  // difference would not be the time left.
  const double span = DateTime::TotalSeconds(*until - TrustedClock::UtcNow());
  if (span > 0) {
    // A span of 125.7 seconds gives 2 minutes and 5 seconds. Minutes are not wrapped into hours,
    // so 3900 seconds give 65 and 0.
    const auto minutes = static_cast<int>(std::floor(span / 60));
    const auto seconds = static_cast<int>(std::floor(span - 60.0 * minutes));
    SetLabel(_adTimer, TextFormat::Format(_adTimerFormat, {minutes, seconds}));
    if (_adTimer) _adTimer->GetGameObject().SetActive(true);
    return;
  }
  // With the stored time cleared, later frames take the branches above, where the readiness of a
  // video decides.
  GameData::SetNextRestoreEnergyAdTime(std::nullopt);
  ShowAdOffer(true);
  if (_adTimer) _adTimer->GetGameObject().SetActive(false);
}

void RestoreEnergyWindow::AdRestoreOnClick(ButtonComponent&) {
  if (_adRestoreButton) _adRestoreButton->SetIsInteractable(false);
  GameData::SetNextRestoreEnergyAdTime(TrustedClock::UtcNow().AddSeconds(GameSettings::RestoreEnergyAdPeriod()));
  // The answer may come after the window is gone, so the closure holds a reference that it can
  // test.
  Ref<RestoreEnergyWindow> self(this);
  AdManager::Instance().ShowRewardedAd(kAdTag, [self](bool) {
    if (self && self->_adRestoreButton) self->_adRestoreButton->SetIsInteractable(true);
  });
}

void RestoreEnergyWindow::AdManagerOnAdFinished(std::string tag) {
  // The free refill is granted here. The tag keeps adverts shown for other purposes, such as the
  // parallel chest unlock, from adding energy.
  if (tag == kAdTag) AddEnergy(_adRestoreEnergyCount);
}

void RestoreEnergyWindow::SmallRestoreOnClick(ButtonComponent&) {
  BuyWithCrowns(_smallRestoreEnergyCost, _smallRestoreEnergyCount);
}
void RestoreEnergyWindow::HugeRestoreOnClick(ButtonComponent&) {
  BuyWithCrowns(_hugeRestoreEnergyCost, _hugeRestoreEnergyCount);
}

void RestoreEnergyWindow::BuyWithCrowns(int cost, int count) {
  ObservableSecureInt32& crowns = GameData::Resources::Crowns();
  // An exact balance is enough: a cost of 5 with 5 crowns passes and leaves 0. When crowns are
  // short, the pop-up opens and neither balance changes.
  if (cost > crowns.Value().Decoded()) {
    NotEnoughCrownsScreen::Instance().Appear(ResourceType::Crowns);
    return;
  }
  // The price is taken before the energy is added, so observers of the energy already find the
  // crowns reduced.
  crowns.SetValue(crowns.Value() - cost);
  AddEnergy(count);
}

void RestoreEnergyWindow::AddEnergy(int energyCount) {
  ObservableSecureInt32& energy = GameData::Resources::Energy();
  energy.SetValue(energy.Value() + energyCount);
}

}  // namespace korvath
