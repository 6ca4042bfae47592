#include "ui/ReviveOffer.h"

#include "core/Money.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTutorial.h"
#include "core/texts/TextLocalizator.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Slider.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/GameController.h"
#include "round/InputManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/HeartsPanel.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(ReviveOffer);

namespace {
constexpr int kAdPriceLimit = 20;
constexpr float kTouchPenaltySeconds = 1.0f;
const char* const kReviveTag = "Revive";

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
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

int ReviveOffer::NormalWorldPrice(int points) {
  if (points < 100) return 5;
  if (points < 200) return 10;
  return 20;
}

void ReviveOffer::Awake() {
  _instance = this;
  Ref<ReviveOffer> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Decline();
    });
  GameController::RoundFinished.Add(this, &ReviveOffer::GameControllerOnRoundFinished);
}

void ReviveOffer::OnDestroy() {
  GameController::RoundFinished.Remove(this, &ReviveOffer::GameControllerOnRoundFinished);
}

void ReviveOffer::OnEnable() {
  _isShown = true;
  InputManager::TouchStarted.Add(this, &ReviveOffer::InputManagerOnTouchStarted);
  _yesButton->Clicked.Add(this, &ReviveOffer::YesOnClick);
  _noButton->Clicked.Add(this, &ReviveOffer::NoOnClick);
  if (_adButton) _adButton->Clicked.Add(this, &ReviveOffer::AdOnClick);
}

void ReviveOffer::OnDisable() {
  _isShown = false;
  InputManager::TouchStarted.Remove(this, &ReviveOffer::InputManagerOnTouchStarted);
  _yesButton->Clicked.Remove(this, &ReviveOffer::YesOnClick);
  _noButton->Clicked.Remove(this, &ReviveOffer::NoOnClick);
  if (_adButton) _adButton->Clicked.Remove(this, &ReviveOffer::AdOnClick);
}

void ReviveOffer::GameControllerOnRoundFinished() { _curRevivesNum = 0; }

void ReviveOffer::Show() {
  GetGameObject().SetActive(true);
  if (auto* animator = GetGameObject().GetComponent<Animator>()) animator->Play("Appearance", true);
  if (_backButtonHandler) _backButtonHandler->Register();
  if (_adUnavailableHint) _adUnavailableHint->GetGameObject().SetActive(false);
  // TODO(level): the adventure worlds price by _adventuresReviveBasePrice doubled per revive.
  _revivePrice = NormalWorldPrice(GameController::Points.Decoded());
  if (_crownPrice) _crownPrice->SetText(Money::ToString(_revivePrice, ResourceType::Crowns));
  _curTimer = _availableTime;
  SetActive(_crownsBlock, true);
  SetActive(_freeText, false);
  if (ScoreScript* score = ScoreScript::Instance()) score->GameOver();
  _noButton->GetGameObject().SetActive(false);
  _isCounting = true;
  _isTutorial = false;
  if (!GameData::Tutorial::IsReviveUsed()) {
    SetActive(_crownsBlock, false);
    SetActive(_freeText, true);
    _isCounting = false;
    _isTutorial = true;
  }
  // TODO(online): the advertisement revive (AdManager::ShowRewardedAd with "Revive", AdFinished).
  if (_adButton) _adButton->GetGameObject().SetActive(false);
  // TODO(progression): TutorialController::LaunchTutorial starts the revive tutorial when it is due.
}

void ReviveOffer::Update() {
  if (_isCounting) _curTimer -= Time::DeltaTime();
  if (_slider) _slider->SetValue(std::max(_curTimer, 0.0f));
  if (_curTimer <= 0) Decline();
}

void ReviveOffer::InputManagerOnTouchStarted(const std::vector<GameObject*>& touched) {
  if (touched.empty() && !_isTutorial) _curTimer -= kTouchPenaltySeconds;
}

void ReviveOffer::YesOnClick() {
  if (!GameData::Tutorial::IsReviveUsed()) {
    GameData::Tutorial::SetIsReviveUsed(true);
    Revive();
    return;
  }
  ObservableSecureInt32& crowns = GameData::Resources::Crowns();
  if (_revivePrice > static_cast<int32_t>(crowns)) {
    // TODO(windows): NotEnoughCrownsScreen::Appear for crowns.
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
}

void ReviveOffer::Revive() {
  if (_backButtonHandler) _backButtonHandler->Unregister();
  // TODO(level): in Downhill the dash energy bar comes back. TODO(windows): RoundProgressView::Hide.
  if (ScoreScript* score = ScoreScript::Instance()) score->GameRestart();
  if (UIController* director = UIController::Instance()) {
    director->HideCurrencyPanel();
    director->ShowPauseButton();
  }
  GameController::Instance().OnRevive();
  if (HeartsPanel* hearts = HeartsPanel::Instance()) hearts->Hide();
  GetGameObject().SetActive(false);
}

void ReviveOffer::Decline() {
  if (!GetGameObject().ActiveSelf()) return;
  if (_backButtonHandler) _backButtonHandler->Unregister();
  GameController::Instance().OnGameOver(false);
  GetGameObject().SetActive(false);
}

}  // namespace korvath
