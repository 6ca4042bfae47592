/*
 * Shows and hides the start menu with its logo and its quests, tournaments, followers and offer
 * buttons, and keeps the go button active while the menu is up. Offer buttons, packs and pack
 * windows are matched by index across parallel arrays, so their order has to agree. An offer
 * button hides the menu and opens its window; the window's Closed event brings the menu back,
 * unless the pack was applied, when PremiumPackOnPackApplied decides. A gradual Hide leaves a
 * timer in _hideHandle, which Show and an immediate Hide stop.
 */
#include "ui/StartMenuScreen.h"

#include <algorithm>
#include <cmath>

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataPremiumPacks.h"
#include "core/settings/GameSettings.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/Preferences.h"
#include "platform/time/TrustedClock.h"
#include "progression/packs/PremiumPackManager.h"
#include "progression/quests/QuestsManager.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "progression/tutorial/TutorialController.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/TimeoutLabel.h"
#include "ui/UIController.h"
#include "windows/UpdateAvailabilityWindow.h"
#include "windows/followers/FollowerButton.h"
#include "windows/packs/PremiumPack.h"
#include "windows/packs/PremiumPackWindow.h"
#include "windows/quests/QuestsButton.h"
#include "windows/quests/QuestsWindow.h"
#include "windows/tournaments/TournamentsWindow.h"

namespace korvath {

KORVATH_COMPONENT(StartMenuScreen);

namespace {
// Leaves the logo's exit animation time to play before the objects are switched off.
constexpr float kHideSeconds = 2.0f;
}

void StartMenuScreen::Describe(Fields& fields) {
  fields("_questsButton", _questsButton).Optional();
  fields("_logo", _logo);
  fields("_logoAnimator", _logoAnimator).Optional();
  fields("_tournamentsButton", _tournamentsButton).Optional();
  fields("_tempOfferButton", _tempOfferButton).Optional();
  fields("_tempOfferTimer", _tempOfferTimer).Optional();
  fields("_tempOfferTimerFormat", _tempOfferTimerFormat);
  fields("_summerOfferButton", _summerOfferButton).Optional();
  fields("_winterOfferButton", _winterOfferButton).Optional();
  fields("_openFollowersWindowButton", _openFollowersWindowButton).Optional();
  fields.Message("ShowIntro", &StartMenuScreen::ShowIntro);
}

// Handlers are attached for the component's whole life and not per showing, because Show and Hide
// switch the menu's own object on and off.
void StartMenuScreen::Awake() {
  for (ButtonComponent* button : OfferButtons())
    if (button) button->Click.Add(this, &StartMenuScreen::OfferButtonOnClick);
  if (_tournamentsButton) _tournamentsButton->Click.Add(this, &StartMenuScreen::TournamentsButtonOnClick);
  // The windows come from the director. If there is none yet, the slots are null and nothing is
  // attached here; ShowPackWindow attaches the handler itself when a window is opened.
  for (PremiumPackWindow* window : PackWindows())
    if (window) window->Closed.Add(this, &StartMenuScreen::PackWindowOnClosed);
  PremiumPack::PackApplied.Add(this, &StartMenuScreen::PremiumPackOnPackApplied);
  if (UIController* director = UIController::Instance(); director && _questsButton)
    _questsButton->Initialize(*director);
}

void StartMenuScreen::OnDestroy() {
  for (ButtonComponent* button : OfferButtons())
    if (button) button->Click.Remove(this, &StartMenuScreen::OfferButtonOnClick);
  if (_tournamentsButton) _tournamentsButton->Click.Remove(this, &StartMenuScreen::TournamentsButtonOnClick);
  for (PremiumPackWindow* window : PackWindows())
    if (window) window->Closed.Remove(this, &StartMenuScreen::PackWindowOnClosed);
  PremiumPack::PackApplied.Remove(this, &StartMenuScreen::PremiumPackOnPackApplied);
}

std::array<PremiumPackWindow*, 3> StartMenuScreen::PackWindows() const {
  const UIController* director = UIController::Instance();
  // Empty slots keep the array at its full length, so an index still means the same pack.
  if (!director) return {nullptr, nullptr, nullptr};
  return {director->TempOfferWindow(), director->SummerPackWindow(), director->WinterPackWindow()};
}

std::array<ButtonComponent*, 3> StartMenuScreen::OfferButtons() const {
  return {_tempOfferButton.Get(), _summerOfferButton.Get(), _winterOfferButton.Get()};
}

void StartMenuScreen::OfferButtonOnClick(ButtonComponent& button) {
  const std::array<ButtonComponent*, 3> buttons = OfferButtons();
  const std::array<PremiumPackWindow*, 3> windows = PackWindows();
  // The clicked button is found by its address and its index picks the window: the summer button
  // is at 1, so windows[1] is shown.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i] == &button) ShowPackWindow(windows[i]);
  if (UIController* director = UIController::Instance()) director->HideStartMenu();
}

void StartMenuScreen::ShowPackWindow(PremiumPackWindow* window) {
  if (!window) return;
  // A pack taken in this window earlier let go of its hand-back; it holds again from this showing on, once.
  window->Closed.Remove(this, &StartMenuScreen::PackWindowOnClosed);
  window->Closed.Add(this, &StartMenuScreen::PackWindowOnClosed);
  window->Show();
}

void StartMenuScreen::PackWindowOnClosed(Window& /*window*/) {
  if (UIController* director = UIController::Instance()) director->ShowStartMenu();
}

void StartMenuScreen::PremiumPackOnPackApplied(PremiumPack& pack) {
  for (PremiumPackWindow* window : PackWindows()) {
    // Looks for the window whose product id equals that of the applied pack; the first match is
    // handled and ends the loop.
    if (!window || !window->PremiumPack() || window->PremiumPack()->ProductId() != pack.ProductId()) continue;
    // Read before Hide, which can change it. A pack applied while its window was closed must not
    // bring up the menu.
    const bool wasOpen = window->GetGameObject().ActiveSelf();
    // Detached before Hide, so that this closing does not run PackWindowOnClosed and show the menu
    // even when a helmet window is to follow. ShowPackWindow attaches it again.
    window->Closed.Remove(this, &StartMenuScreen::PackWindowOnClosed);
    window->Hide(false);
    // The new-helmet window that follows a pack with a helmet brings the menu back when it closes.
    const PremiumPackDescription* taken = pack.Description();
    if (wasOpen && taken && taken->HelmetId().empty())
      if (UIController* director = UIController::Instance()) director->ShowStartMenu();
    return;
  }
}

void StartMenuScreen::Update() { UpdateTempOfferCountdown(); }

void StartMenuScreen::UpdateTempOfferCountdown() {
  // Runs on each Update, so it leaves early while the offer button is unset or switched off.
  if (!_tempOfferButton || !_tempOfferButton->GetGameObject().ActiveSelf()) return;
  GameData::PremiumPacks::Data& data = GameData::PremiumPacks::GetData(PremiumPackManager::TempOffer().ProductId());
  const std::optional<DateTime> expiration = data.ExpirationTime();
  if (data.IsAvailable() != true || !expiration) return;
  // The time left is worked out anew from the clock and the stored expiry on each call, so uneven
  // frames cannot make the countdown drift.
  const double left = DateTime::TotalSeconds(*expiration - TrustedClock::Now());
  // The label gets whole seconds rounded down: 59.9 s left gives 59, and 0.4 s gives 0 while the
  // offer still runs until the test below.
  if (_tempOfferTimer)
    _tempOfferTimer->SetText(
        TimeoutLabel::FormatRemaining(_tempOfferTimerFormat, static_cast<int64_t>(std::floor(left))));
  // Tapping is disabled before the gradual hide begins, so an expired offer cannot be opened while
  // its button is going away.
  if (left <= 0) {
    _tempOfferButton->SetIsInteractable(false);
    _tempOfferButton->Hide(false);
  }
}

void StartMenuScreen::TournamentsButtonOnClick(ButtonComponent&) {
  if (UIController* director = UIController::Instance(); director && director->TournamentsWindow())
    director->TournamentsWindow()->Show();
}

void StartMenuScreen::Show(bool isInitialTutorialOver) {
  GetGameObject().SetActive(true);
  _isShown = true;
  // Cancels a switch-off still pending from Hide(false). Without this, hiding at 0 s and showing
  // again at 1 s would deactivate the menu at 2 s.
  CoroutinesHolder::Stop(_hideHandle);
  if (_questsButton) {
    // During the initial tutorial the quests button is hidden at once. Afterwards it is shown, but
    // it reacts only if quests are available.
    if (isInitialTutorialOver) {
      _questsButton->Show();
      _questsButton->SetIsInteractable(QuestsManager::AreQuestsAvailable());
    } else {
      _questsButton->Hide(true);
    }
  }
  if (_tournamentsButton) {
    // Being visible depends on the tutorial, being usable on the unlock: with the tutorial over
    // and tournaments still locked, the button is shown but does not react.
    _tournamentsButton->GetGameObject().SetActive(isInitialTutorialOver);
    _tournamentsButton->SetIsInteractable(TournamentSettngs::AreTournamentsUnlocked());
  }
  // The logo is left out only when the session count is 0 and the key is absent; one session
  // without the key, or none with it, is enough to show it.
  const bool logo = GameSettings::GameSessionsAmount() != 0 || Preferences::HasKey("NextIntroTime");
  if (_logo) {
    _logo->SetActive(logo);
    if (logo && _logoAnimator) _logoAnimator->Play("LogoShow", true);
  }
  if (TutorialController* tutorial = TutorialController::Instance()) tutorial->LaunchTutorial();
  const PremiumPackManager& packs = PremiumPackManager::Instance();
  const std::array<const PremiumPackDescription*, 3> offers = {
      &PremiumPackManager::TempOffer(), &PremiumPackManager::SummerPack(), &PremiumPackManager::WinterPack()};
  const std::array<ButtonComponent*, 3> buttons = OfferButtons();
  // offers and buttons share the order temporary, summer, winter. Interaction is switched on again
  // because the countdown disables the temporary offer's button when its time runs out.
  for (size_t i = 0; i < offers.size(); ++i)
    if (buttons[i] && packs.IsOffered(offers[i]->ProductId())) {
      buttons[i]->SetIsInteractable(true);
      buttons[i]->Show();
    }
  UpdateAvailabilityWindow::ShowOnceFromMenu();
  // The companions come with the princess.
  if (_openFollowersWindowButton) {
    if (GameData::Followers::GetWasFollowerSaved(FollowerType::Princess))
      _openFollowersWindowButton->Show();
    else
      _openFollowersWindowButton->Hide(true);
  }
  GameController::SetIsGoButtonActive(true);
}

void StartMenuScreen::Hide(bool immediate) {
  // Cleared at once, even though a gradual hide keeps the objects active for a while; IsShown
  // therefore turns false before the screen disappears.
  _isShown = false;
  // The menu's buttons go with it, so none of them is left to tap over the round.
  if (_questsButton) _questsButton->Hide(immediate);
  if (_tournamentsButton) _tournamentsButton->GetGameObject().SetActive(false);
  for (ButtonComponent* button : OfferButtons())
    if (button) button->Hide(immediate);
  if (_openFollowersWindowButton) _openFollowersWindowButton->Hide(immediate);
  if (immediate) {
    // An earlier gradual hide may still be waiting; its work is done right here, so its timer is
    // dropped.
    CoroutinesHolder::Stop(_hideHandle);
    GetGameObject().SetActive(false);
    if (_logo) _logo->SetActive(false);
  } else if (GetGameObject().ActiveSelf()) {
    // The logo may be switched off, as Show does when there is no session and no key, so the exit
    // plays only on an active logo.
    if (_logoAnimator && _logoAnimator->GetGameObject().ActiveInHierarchy()) _logoAnimator->Play("LogoHide", true);
    // The callback captures Refs to the two objects instead of this and tests each one, since
    // either may be gone when the delay ends.
    Ref<GameObject> screen(&GetGameObject());
    Ref<GameObject> logo = _logo;
    CoroutinesHolder::AfterSeconds(_hideHandle, kHideSeconds, [screen, logo] {
      if (screen) screen->SetActive(false);
      if (logo) logo->SetActive(false);
    });
  }
  GameController::SetIsGoButtonActive(false);
}

// Plays the logo out and hides the quests button and the quests window. _isShown, the go button
// and the hide timer are left untouched, so the menu still counts as shown.
void StartMenuScreen::TempHide() {
  if (_logoAnimator && _logoAnimator->GetGameObject().ActiveInHierarchy()) _logoAnimator->Play("LogoHide", true);
  if (_questsButton) _questsButton->Hide(false);
  if (UIController* director = UIController::Instance(); director && director->QuestsWindow())
    director->QuestsWindow()->Hide(false);
}

// Only activates the object. Unlike Show, it leaves _isShown, the buttons, the go button and a
// pending hide timer as they are.
void StartMenuScreen::ShowIntro() { GetGameObject().SetActive(true); }

}  // namespace korvath
