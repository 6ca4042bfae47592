/*
 * Runs the revive offer from its appearance to one of two exits, Revive or Decline. Show sets the
 * price, the timer and the free first-time mode, then Update drains the timer and refreshes the ad
 * button. A crown payment, the free revive and a finished ad all lead to Revive, while the No
 * button, the back key and an empty timer lead to Decline. The revive count outlives each showing
 * and is reset when the round finishes, because it drives the adventure price.
 */
#include "ui/ReviveOffer.h"

#include "core/Money.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTutorial.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "level/WorldName.h"
#include "online/ads/AdManager.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "progression/tutorial/TutorialController.h"
#include "round/GameController.h"
#include "round/InputManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/HeartsPanel.h"
#include "ui/RoundProgressView.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {

KORVATH_COMPONENT(ReviveOffer);

namespace {
// An ad can replace only a price below this. In normal worlds that rules it out from 200 points,
// and in adventure worlds with a base of 10 after one counted revive, when the price becomes 20.
constexpr int kAdPriceLimit = 20;
constexpr float kTouchPenaltySeconds = 1.0f;
const char* const kReviveTag = "Revive";

WorldName CurrentWorld() { return LevelController::CurrentWorldName().Value(); }

bool IsAdventureWorld() {
  const WorldName world = CurrentWorld();
  return world == WorldName::Tropics || world == WorldName::Ghostland || world == WorldName::Downhill;
}
}  // namespace

void ReviveOffer::Describe(Fields& fields) {
  fields("_crownsBlock", _crownsBlock);
  fields("_crownPrice", _crownPrice);
  fields("_freeText", _freeText);
  fields("_backButtonHandler", _backButtonHandler);
  fields("_slider", _slider);
  fields("_availableTime", _availableTime).Above(0);
  fields("_yesButton", _yesButton);
  fields("_noButton", _noButton);
  fields("_adButton", _adButton).Optional();
  fields("_adButtonAvailableBack", _adButtonAvailableBack).Optional();
  fields("_adButtonDisabledBack", _adButtonDisabledBack).Optional();
  fields("_adUnavailableHint", _adUnavailableHint).Optional();
  fields("_maxAdPointsReached", _maxAdPointsReached);
  fields("_videoNotLoaded", _videoNotLoaded);
  fields("_adventuresReviveBasePrice", _adventuresReviveBasePrice).AtLeast(1);
}

// Each limit belongs to the dearer step: 99 points cost 5, 100 cost 10, 199 still cost 10 and 200
// cost 20.
int ReviveOffer::NormalWorldPrice(int points) {
  if (points < 100) return 5;
  if (points < 200) return 10;
  return 20;
}

int ReviveOffer::AdventurePrice(int basePrice, int revives) {
  int price = basePrice;
  // Doubling stops once the price reaches 16777216, which keeps a long run of revives from
  // overflowing the int. A base of 10 after three revives gives 10, 20, 40, then 80.
  for (int i = 0; i < revives && price < (1 << 24); ++i) price *= 2;
  return price;
}

bool ReviveOffer::IsAdButtonAvailable() const { return _adButtonAvailableBack && _adButtonAvailableBack->ActiveSelf(); }

void ReviveOffer::SetIsAdButtonAvailable(bool available) {
  SetActive(_adButtonAvailableBack, available);
  SetActive(_adButtonDisabledBack, !available);
}

void ReviveOffer::Awake() {
  _instance = this;
  Ref<ReviveOffer> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Decline();
    });
  // Subscribed for the component's whole life and not just while enabled, so the count is also
  // reset when a round finishes with the offer hidden.
  GameController::RoundFinished.Add(this, &ReviveOffer::GameControllerOnRoundFinished);
}

void ReviveOffer::OnDestroy() {
  GameController::RoundFinished.Remove(this, &ReviveOffer::GameControllerOnRoundFinished);
}

// Each subscription here needs its match in OnDisable. A missing one would leave a hidden offer
// reacting to input, or handle one click twice after the next showing.
void ReviveOffer::OnEnable() {
  _isShown = true;
  InputManager::TouchStarted.Add(this, &ReviveOffer::InputManagerOnTouchStarted);
  _yesButton->Clicked.Add(this, &ReviveOffer::YesOnClick);
  _noButton->Clicked.Add(this, &ReviveOffer::NoOnClick);
  if (_adButton) _adButton->Clicked.Add(this, &ReviveOffer::AdOnClick);
  AdManager::AdFinished.Add(this, &ReviveOffer::AdManagerOnAdFinished);
}

void ReviveOffer::OnDisable() {
  _isShown = false;
  InputManager::TouchStarted.Remove(this, &ReviveOffer::InputManagerOnTouchStarted);
  _yesButton->Clicked.Remove(this, &ReviveOffer::YesOnClick);
  _noButton->Clicked.Remove(this, &ReviveOffer::NoOnClick);
  if (_adButton) _adButton->Clicked.Remove(this, &ReviveOffer::AdOnClick);
  AdManager::AdFinished.Remove(this, &ReviveOffer::AdManagerOnAdFinished);
}

void ReviveOffer::GameControllerOnRoundFinished() { _curRevivesNum = 0; }

void ReviveOffer::Show() {
  GetGameObject().SetActive(true);
  if (auto* animator = GetGameObject().GetComponent<Animator>()) animator->Play("Appearance", true);
  if (_backButtonHandler) _backButtonHandler->Register();
  if (_adUnavailableHint) _adUnavailableHint->GetGameObject().SetActive(false);
  _revivePrice = IsAdventureWorld() ? AdventurePrice(_adventuresReviveBasePrice, _curRevivesNum)
                                    : NormalWorldPrice(GameController::Points.Decoded());
  if (_crownPrice) _crownPrice->SetText(Money::ToString(_revivePrice, ResourceType::Crowns));
  _curTimer = _availableTime;
  SetActive(_crownsBlock, true);
  SetActive(_freeText, false);
  if (ScoreScript* score = ScoreScript::Instance()) score->GameOver();
  // Hidden at first. It appears once the player lacks crowns or presses the ad button, both of
  // which stop the countdown.
  _noButton->GetGameObject().SetActive(false);
  _isCounting = true;
  _isTutorial = false;
  // The first revive ever is free and waits for an answer: the timer stands still and taps on the
  // play field cost nothing.
  if (!GameData::Tutorial::IsReviveUsed()) {
    SetActive(_crownsBlock, false);
    SetActive(_freeText, true);
    _isCounting = false;
    _isTutorial = true;
  }
  if (_adButton) _adButton->GetGameObject().SetActive(true);
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->LaunchTutorial();
}

void ReviveOffer::Update() {
  if (_isCounting) _curTimer -= Time::DeltaTime();
  // A tap can push the timer below zero, so the bar gets a clamped value: 0.4 seconds left minus 1
  // shows as 0, and the offer is then declined.
  if (_slider) _slider->SetValue(std::max(_curTimer, 0.0f));
  if (_curTimer <= 0) {
    Decline();
    return;
  }
  // Evaluated on every update while time remains, so the button follows a video that finishes
  // loading while the offer is open. It stays unavailable until the free revive has been used.
  SetIsAdButtonAvailable(AdManager::Instance().IsRewardedVideoAdReady() && GameData::Tutorial::IsReviveUsed() &&
                         _revivePrice < kAdPriceLimit);
}

void ReviveOffer::InputManagerOnTouchStarted(const std::vector<GameObject*>& touched) {
  // An empty list means the touch hit no object. The penalty only lowers the timer; Update decides
  // whether that ends the offer.
  if (touched.empty() && !_isTutorial) _curTimer -= kTouchPenaltySeconds;
}

void ReviveOffer::YesOnClick() {
  if (!GameData::Tutorial::IsReviveUsed()) {
    // Set before reviving, so the next offer charges. This path returns early and leaves the
    // revive count alone, so the free revive does not double the adventure price.
    GameData::Tutorial::SetIsReviveUsed(true);
    Revive();
    return;
  }
  ObservableSecureInt32& crowns = GameData::Resources::Crowns();
  if (_revivePrice > static_cast<int32_t>(crowns)) {
    if (auto* shortage = GameObject::FindObjectOfType<NotEnoughCrownsScreen>()) shortage->Appear(ResourceType::Crowns);
    // The countdown stops so that the offer does not expire while the player deals with the
    // shortage, and the No button gives a way out.
    _isCounting = false;
    _noButton->GetGameObject().SetActive(true);
    return;
  }
  crowns.SetValue(SecureInt32(static_cast<int32_t>(crowns) - _revivePrice));
  UiAudioManager::PlayCollectShopCurrency();
  Revive();
  ++_curRevivesNum;
}

void ReviveOffer::NoOnClick() { Decline(); }

void ReviveOffer::AdOnClick() {
  _isCounting = false;
  _noButton->GetGameObject().SetActive(true);
  if (IsAdButtonAvailable()) {
    Ref<ReviveOffer> self(this);
    // The callback only switches the button's look. The revive itself comes from the AdFinished
    // event, matched by this tag.
    AdManager::Instance().ShowRewardedAd(kReviveTag, [self](bool shown) {
      if (self && shown) self->SetIsAdButtonAvailable(false);
    });
    return;
  }
  if (!IsAdventureWorld()) {
    // Why no video: the price is already at its top, or none is loaded.
    if (!_adUnavailableHint) return;
    _adUnavailableHint->GetGameObject().SetActive(true);
    // The 200 here is the point where NormalWorldPrice reaches the ad limit; change them together
    // or the hint will give the wrong reason.
    _adUnavailableHint->SetLocalizationKey(GameController::Points.Decoded() >= 200 ? _maxAdPointsReached
                                                                                   : _videoNotLoaded);
    return;
  }
  if (_revivePrice >= kAdPriceLimit && _adUnavailableHint) _adUnavailableHint->GetGameObject().SetActive(false);
}

void ReviveOffer::AdManagerOnAdFinished(std::string tag) {
  // The event carries a tag, so ads started for other purposes are ignored, as is one that
  // finishes once the offer is inactive.
  if (tag != kReviveTag || !GetGameObject().ActiveSelf()) return;
  Revive();
  // A revive by ad counts like a paid one, so it also doubles the next adventure price.
  ++_curRevivesNum;
}

// Shared by the three ways to revive; payment and counting are left to the callers. It puts the
// round's display back before telling the game controller to resume, and hides the offer last.
void ReviveOffer::Revive() {
  if (_backButtonHandler) _backButtonHandler->Unregister();
  if (CurrentWorld() == WorldName::Downhill)
    if (UIController* director = UIController::Instance()) director->ShowDashEnergyBar();
  if (RoundProgressView* progress = RoundProgressView::Instance()) progress->Hide();
  if (ScoreScript* score = ScoreScript::Instance()) score->GameRestart();
  if (UIController* director = UIController::Instance()) {
    director->HideCurrencyPanel();
    director->ShowPauseButton();
    director->ShowWeaponPalette();
  }
  GameController::Instance().OnRevive();
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Hide();
  GetGameObject().SetActive(false);
}

void ReviveOffer::Decline() {
  // Several inputs can lead here, and this check keeps the round from being ended again once the
  // offer is closed.
  if (!GetGameObject().ActiveSelf()) return;
  if (_backButtonHandler) _backButtonHandler->Unregister();
  GameController::Instance().OnGameOver(false);
  GetGameObject().SetActive(false);
}

}  // namespace korvath
