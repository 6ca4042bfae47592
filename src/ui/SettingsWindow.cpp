#include "ui/SettingsWindow.h"

#include "channel/BannerLayout.h"
#include "core/data/GameDataSettings.h"
#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "online/social/SocialNetworksManager.h"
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
}

void SettingsWindow::Awake() {
  _backButtonHandler->SetCloseMethod([] {
    if (UIController* director = UIController::Instance()) director->HideSettings();
  });
}

void SettingsWindow::OnEnable() {
  // The switches show the stored settings before any handler listens, so opening the window changes nothing.
  _soundToggle->State().SetValue(!GameData::Settings::IsSoundsTurnedOff());
  _musicToggle->State().SetValue(!GameData::Settings::IsMusicTurnedOff());
  if (_bloodToggle) _bloodToggle->State().SetValue(!GameData::Settings::IsBloodTurnedOff());
  _soundToggle->State().Changed.Add(this, &SettingsWindow::SoundToggleOnChanged);
  _musicToggle->State().Changed.Add(this, &SettingsWindow::MusicToggleOnChanged);
  if (_bloodToggle) _bloodToggle->State().Changed.Add(this, &SettingsWindow::BloodToggleOnChanged);
  if (_languageButton) _languageButton->Clicked.Add(this, &SettingsWindow::LanguageButtonOnClick);
  if (_privacyButton) _privacyButton->Clicked.Add(this, &SettingsWindow::PrivacyButtonOnClick);
  if (_creditsButton) _creditsButton->Clicked.Add(this, &SettingsWindow::CreditsButtonOnClick);
  if (_rateUsButton) _rateUsButton->Clicked.Add(this, &SettingsWindow::RateUsButtonOnClick);
}

void SettingsWindow::OnDisable() {
  _soundToggle->State().Changed.Remove(this, &SettingsWindow::SoundToggleOnChanged);
  _musicToggle->State().Changed.Remove(this, &SettingsWindow::MusicToggleOnChanged);
  if (_bloodToggle) _bloodToggle->State().Changed.Remove(this, &SettingsWindow::BloodToggleOnChanged);
  if (_languageButton) _languageButton->Clicked.Remove(this, &SettingsWindow::LanguageButtonOnClick);
  if (_privacyButton) _privacyButton->Clicked.Remove(this, &SettingsWindow::PrivacyButtonOnClick);
  if (_creditsButton) _creditsButton->Clicked.Remove(this, &SettingsWindow::CreditsButtonOnClick);
  if (_rateUsButton) _rateUsButton->Clicked.Remove(this, &SettingsWindow::RateUsButtonOnClick);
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
  if (_privacyWindow) Open(_privacyWindow->GetGameObject());
}

void SettingsWindow::CreditsButtonOnClick() {
  if (_creditsWindow) Open(*_creditsWindow);
}

void SettingsWindow::RateUsButtonOnClick() { SocialNetworksManager::ProcessRateRequest(); }

void SettingsWindow::SoundToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsSoundsTurnedOff(!on);
  UiAudioManager::UpdateState();
  // Inactive players too, so that a sound switched on later starts at the right volume.
  for (SoundSilentModeHelper* helper : GameObject::FindObjectsOfType<SoundSilentModeHelper>(true)) helper->UpdateState();
}

void SettingsWindow::MusicToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsMusicTurnedOff(!on);
  if (MusicScript* music = MusicScript::Instance.Get()) music->UpdateState();
}

void SettingsWindow::BloodToggleOnChanged(ToggleComponent& /*toggle*/, bool on) {
  GameData::Settings::SetIsBloodTurnedOff(!on);
  GameController::IsNoBlood = !on;
}

}  // namespace korvath
