/*
 * Binds the switches and buttons of the settings window to the stored settings and to the systems
 * that act on them. On each enabling the switches are loaded from the settings first and only then
 * get their handlers; disabling takes the same handlers off. A flipped switch writes its setting
 * and, for sound, music and blood, also updates the running game. Cloud saving differs: switching
 * it on starts a sync attempt, and the answer, given to a callback, decides both the setting and
 * the switch.
 */
#include "ui/SettingsWindow.h"

#include "channel/BannerLayout.h"
#include "channel/ChannelHelper.h"
#include "core/data/GameDataProgressSynchronization.h"
#include "core/data/GameDataSettings.h"
#include "online/social/SocialNetworksManager.h"
#include "online/sync/ProgressSavingManager.h"
#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"
#include "round/MusicScript.h"
#include "round/SoundSilentModeHelper.h"
#include "ui/BackButtonHandler.h"
#include "ui/ToggleComponent.h"
#include "ui/UIController.h"
#include "ui/UiAudioManager.h"
#include "ui/Window.h"

namespace korvath {

KORVATH_COMPONENT(SettingsWindow);

// Fields marked Optional may stay unset and are tested before use. The sound and music toggles and
// the back-button handler are used without a test, so the content has to supply them.
void SettingsWindow::Describe(Fields& fields) {
  fields("_soundToggle", _soundToggle);
  fields("_musicToggle", _musicToggle);
  fields("_bloodToggle", _bloodToggle).Optional();
  fields("_backButtonHandler", _backButtonHandler);
  fields("_languageButton", _languageButton).Optional();
  fields("_privacyButton", _privacyButton).Optional();
  fields("_languageWindow", _languageWindow).Optional();
  fields("_privacyWindow", _privacyWindow).Optional();
  fields("_creditsButton", _creditsButton).Optional();
  fields("_creditsWindow", _creditsWindow).Optional();
  fields("_rateUsButton", _rateUsButton).Optional();
  fields("_orientationToggle", _orientationToggle).Optional();
  fields("_hapticFeedbackToggle", _hapticFeedbackToggle).Optional();
  fields("_saveProgressToggle", _saveProgressToggle).Optional();
  fields("_loginButton", _loginButton).Optional();
  fields("_loginOutButton", _loginOutButton).Optional();
}

void SettingsWindow::Awake() {
  // The close method reaches the director through its static accessor and captures nothing, so it
  // holds no reference to this window. With no director it does nothing.
  _backButtonHandler->SetCloseMethod([] {
    if (UIController* director = UIController::Instance()) director->HideSettings();
  });
}

void SettingsWindow::OnEnable() {
  // The switches show the stored settings before any handler listens, so opening the window changes nothing.
  _soundToggle->State().SetValue(!GameData::Settings::IsSoundsTurnedOff());
  // The settings store "turned off" while the switches show "on", so the value is inverted here
  // and inverted back in the handlers: music stored as turned off (true) gives a switch at false.
  _musicToggle->State().SetValue(!GameData::Settings::IsMusicTurnedOff());
  if (_bloodToggle) _bloodToggle->State().SetValue(!GameData::Settings::IsBloodTurnedOff());
  // A two-state switch stands for several stored values: AutoRotation shows as off, and any locked
  // orientation shows as on.
  if (_orientationToggle)
    _orientationToggle->State().SetValue(GameData::Settings::ScreenOrientation() != ScreenOrientation::AutoRotation);
  if (_saveProgressToggle)
    _saveProgressToggle->State().SetValue(GameData::ProgressSynchronization::GameProgressIsSyncActivated());
  if (_hapticFeedbackToggle) _hapticFeedbackToggle->State().SetValue(!GameData::Settings::IsHapticFeedbackTurnedOff());
  // Each Add from here on has its Remove in OnDisable. A new control needs both, or its handler
  // stays attached after the window closes and is added again at the next opening.
  _soundToggle->State().Changed.Add(this, &SettingsWindow::SoundToggleOnChanged);
  _musicToggle->State().Changed.Add(this, &SettingsWindow::MusicToggleOnChanged);
  if (_bloodToggle) _bloodToggle->State().Changed.Add(this, &SettingsWindow::BloodToggleOnChanged);
  if (_languageButton) _languageButton->Clicked.Add(this, &SettingsWindow::LanguageButtonOnClick);
  if (_privacyButton) _privacyButton->Clicked.Add(this, &SettingsWindow::PrivacyButtonOnClick);
  if (_creditsButton) _creditsButton->Clicked.Add(this, &SettingsWindow::CreditsButtonOnClick);
  if (_rateUsButton) _rateUsButton->Clicked.Add(this, &SettingsWindow::RateUsButtonOnClick);
  if (_loginButton) _loginButton->Clicked.Add(this, &SettingsWindow::LoginButtonOnClick);
  if (_loginOutButton) _loginOutButton->Clicked.Add(this, &SettingsWindow::LoginOutButtonOnClick);
  if (_orientationToggle) _orientationToggle->State().Changed.Add(this, &SettingsWindow::OrientationToggleOnChanged);
  if (_hapticFeedbackToggle)
    _hapticFeedbackToggle->State().Changed.Add(this, &SettingsWindow::HapticFeedbackToggleOnChanged);
  if (_saveProgressToggle) _saveProgressToggle->State().Changed.Add(this, &SettingsWindow::SaveProgressToggleOnChanged);
  // These controls are kept out of the shown window.
  for (ToggleComponent* toggle : {_hapticFeedbackToggle.Get(), _orientationToggle.Get(), _saveProgressToggle.Get()})
    if (toggle) toggle->GetGameObject().SetActive(false);
  // Hidden on every enabling, so it does not matter whether the content has these buttons active.
  // Their click handlers are attached all the same.
  for (Button* button : {_loginButton.Get(), _loginOutButton.Get()})
    if (button) button->GetGameObject().SetActive(false);
}

// Mirrors the subscriptions of OnEnable under the same null tests. The controls that OnEnable
// hides are included, because their handlers were added too.
void SettingsWindow::OnDisable() {
  _soundToggle->State().Changed.Remove(this, &SettingsWindow::SoundToggleOnChanged);
  _musicToggle->State().Changed.Remove(this, &SettingsWindow::MusicToggleOnChanged);
  if (_bloodToggle) _bloodToggle->State().Changed.Remove(this, &SettingsWindow::BloodToggleOnChanged);
  if (_languageButton) _languageButton->Clicked.Remove(this, &SettingsWindow::LanguageButtonOnClick);
  if (_privacyButton) _privacyButton->Clicked.Remove(this, &SettingsWindow::PrivacyButtonOnClick);
  if (_creditsButton) _creditsButton->Clicked.Remove(this, &SettingsWindow::CreditsButtonOnClick);
  if (_rateUsButton) _rateUsButton->Clicked.Remove(this, &SettingsWindow::RateUsButtonOnClick);
  if (_loginButton) _loginButton->Clicked.Remove(this, &SettingsWindow::LoginButtonOnClick);
  if (_loginOutButton) _loginOutButton->Clicked.Remove(this, &SettingsWindow::LoginOutButtonOnClick);
  if (_orientationToggle) _orientationToggle->State().Changed.Remove(this, &SettingsWindow::OrientationToggleOnChanged);
  if (_hapticFeedbackToggle)
    _hapticFeedbackToggle->State().Changed.Remove(this, &SettingsWindow::HapticFeedbackToggleOnChanged);
  if (_saveProgressToggle)
    _saveProgressToggle->State().Changed.Remove(this, &SettingsWindow::SaveProgressToggleOnChanged);
}

namespace {

// Opens a window of the kit with its animation and its place on the back-key stack, or activates a plain object.
void Open(GameObject& window) {
  if (Window* kit = window.GetComponent<Window>()) {
    kit->Show();
  } else {
    window.SetActive(true);
  }
}

}  // namespace

void SettingsWindow::LanguageButtonOnClick() {
  if (_languageWindow) Open(*_languageWindow);
}

void SettingsWindow::PrivacyButtonOnClick() {
  // The privacy window is held as a component, so its object is passed on; the language and
  // credits windows are held as objects already.
  if (_privacyWindow) Open(_privacyWindow->GetGameObject());
}

void SettingsWindow::CreditsButtonOnClick() {
  if (_creditsWindow) Open(*_creditsWindow);
}

void SettingsWindow::RateUsButtonOnClick() { SocialNetworksManager::ProcessRateRequest(); }

void SettingsWindow::SoundToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsSoundsTurnedOff(!on);
  // UpdateState takes no value, so the new setting has to be stored before this call and the loop
  // below.
  UiAudioManager::UpdateState();
  // Inactive players too, so that a sound switched on later starts at the right volume.
  for (SoundSilentModeHelper* helper : GameObject::FindObjectsOfType<SoundSilentModeHelper>(true))
    helper->UpdateState();
}

void SettingsWindow::MusicToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsMusicTurnedOff(!on);
  // Without a music player only the stored setting changes.
  if (MusicScript* music = MusicScript::Instance.Get()) music->UpdateState();
}

void SettingsWindow::BloodToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsBloodTurnedOff(!on);
  // The flag has the same sense as the stored value: switching blood off makes both true. Setting
  // it here makes the change reach the game without a restart of the round.
  GameController::IsNoBlood = !on;
}

void SettingsWindow::OrientationToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  // On locks the screen the way it is turned now; off lets it turn again.
  const ScreenOrientation current =
      Screen::IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
  // Only two locks can result: switching on while upright stores Portrait, and any other position
  // stores LandscapeLeft. A screen that is not in portrait is therefore recorded as LandscapeLeft
  // whichever way it was turned.
  GameData::Settings::SetScreenOrientation(on ? current : ScreenOrientation::AutoRotation);
}

// Only stores the choice; unlike sound and music, no running object is told from here.
void SettingsWindow::HapticFeedbackToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsHapticFeedbackTurnedOff(!on);
}

// Switching off is stored at once. Switching on is stored only when the sync attempt answers, so
// until then the switch can be ahead of the setting.
void SettingsWindow::SaveProgressToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  if (!on) {
    GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(false);
    return;
  }
  ProgressSavingManager* saving = SocialNetworksManager::Instance().GetProgressSavingManager();
  // With no saving manager there is nothing to ask, so the setting and the switch both go back to
  // off. If SetValue raises Changed, this handler is entered again with on = false and takes the
  // branch above, so it cannot loop.
  if (!saving) {
    GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(false);
    _saveProgressToggle->State().SetValue(false);
    return;
  }
  // The answer may arrive after the window is gone, so the callback keeps a Ref that it can test
  // instead of a bare this.
  Ref<SettingsWindow> self(this);
  saving->TryToSyncProgress(true, true, [self](bool result) {
    // Stored before the window is tested, so the result is kept even when there is no longer a
    // switch to show it.
    GameData::ProgressSynchronization::SetGameProgressIsSyncActivated(result);
    if (!self || !self->_saveProgressToggle) return;
    // The answer sets the switch without starting another attempt.
    ToggleComponent& toggle = *self->_saveProgressToggle;
    // Taken off for the SetValue below: with a result of true, the handler would otherwise call
    // TryToSyncProgress again.
    toggle.State().Changed.Remove(self.Get(), &SettingsWindow::SaveProgressToggleOnChanged);
    toggle.State().SetValue(result);
    // A disabled window has already dropped its handlers and gets them back in OnEnable. Adding
    // this one regardless would leave it attached while the window is closed and add it a second
    // time on reopening.
    if (self->IsActiveAndEnabled())
      toggle.State().Changed.Add(self.Get(), &SettingsWindow::SaveProgressToggleOnChanged);
  });
}

void SettingsWindow::LoginButtonOnClick() { ChannelHelper::Login(); }

void SettingsWindow::LoginOutButtonOnClick() { ChannelHelper::LoginOut(); }

}  // namespace korvath
