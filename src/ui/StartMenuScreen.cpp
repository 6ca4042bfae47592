#include "ui/StartMenuScreen.h"

#include "core/CoroutinesHolder.h"
#include "core/settings/GameSettings.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "ui/ButtonComponent.h"
#include "windows/tournaments/TournamentsWindow.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tutorial/TutorialController.h"
#include "round/GameController.h"
#include "ui/UIController.h"
#include "windows/quests/QuestsButton.h"
#include "windows/quests/QuestsWindow.h"

namespace korvath {

KORVATH_COMPONENT(StartMenuScreen);

namespace {
constexpr float kHideSeconds = 2.0f;
}

void StartMenuScreen::Describe(Fields& fields) {
  fields("_questsButton", _questsButton).Optional();
  fields("_logo", _logo);
  fields("_logoAnimator", _logoAnimator).Optional();
  fields("_tournamentsButton", _tournamentsButton).Optional();
  fields("_tournamentsWindow", _tournamentsWindow).Optional();
  fields.Message("ShowIntro", &StartMenuScreen::ShowIntro);
}

void StartMenuScreen::Awake() {
  if (_tournamentsButton) _tournamentsButton->Click.Add(this, &StartMenuScreen::TournamentsButtonOnClick);
  if (UIController* director = UIController::Instance(); director && _questsButton) _questsButton->Initialize(*director);
}

void StartMenuScreen::OnDestroy() {
  if (_tournamentsButton) _tournamentsButton->Click.Remove(this, &StartMenuScreen::TournamentsButtonOnClick);
}

void StartMenuScreen::TournamentsButtonOnClick(ButtonComponent&) {
  if (_tournamentsWindow) _tournamentsWindow->Show();
}

void StartMenuScreen::Show(bool isInitialTutorialOver) {
  GetGameObject().SetActive(true);
  _isShown = true;
  CoroutinesHolder::Stop(_hideHandle);
  if (_questsButton) {
    if (isInitialTutorialOver) {
      _questsButton->Show();
      _questsButton->SetIsInteractable(QuestsManager::AreQuestsAvailable());
    } else {
      _questsButton->Hide(true);
    }
  }
  if (_tournamentsButton) {
    _tournamentsButton->GetGameObject().SetActive(isInitialTutorialOver);
    _tournamentsButton->SetIsInteractable(TournamentSettngs::AreTournamentsUnlocked());
  }
  const bool logo = GameSettings::GameSessionsAmount() != 0 || Preferences::HasKey("NextIntroTime");
  if (_logo) {
    _logo->SetActive(logo);
    if (logo && _logoAnimator) _logoAnimator->Play("LogoShow", true);
  }
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->LaunchTutorial();
  // TODO(windows): the offer-pack and followers buttons.
  GameController::SetIsGoButtonActive(true);
}

void StartMenuScreen::Hide(bool immediate) {
  _isShown = false;
  // The menu's buttons go with it, so none of them is left to tap over the round.
  if (_questsButton) _questsButton->Hide(immediate);
  if (_tournamentsButton) _tournamentsButton->GetGameObject().SetActive(false);
  if (immediate) {
    CoroutinesHolder::Stop(_hideHandle);
    GetGameObject().SetActive(false);
    if (_logo) _logo->SetActive(false);
  } else if (GetGameObject().ActiveSelf()) {
    if (_logoAnimator && _logoAnimator->GetGameObject().ActiveInHierarchy()) _logoAnimator->Play("LogoHide", true);
    Ref<GameObject> screen(&GetGameObject());
    Ref<GameObject> logo = _logo;
    CoroutinesHolder::AfterSeconds(_hideHandle, kHideSeconds, [screen, logo] {
      if (screen) screen->SetActive(false);
      if (logo) logo->SetActive(false);
    });
  }
  GameController::SetIsGoButtonActive(false);
}

void StartMenuScreen::TempHide() {
  if (_logoAnimator && _logoAnimator->GetGameObject().ActiveInHierarchy()) _logoAnimator->Play("LogoHide", true);
  if (_questsButton) _questsButton->Hide(false);
  if (UIController* director = UIController::Instance(); director && director->QuestsWindow())
    director->QuestsWindow()->Hide(false);
}

void StartMenuScreen::ShowIntro() { GetGameObject().SetActive(true); }

}  // namespace korvath
