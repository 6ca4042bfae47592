#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class Button;
class GameObject;
class PrivacyWindow;
class ToggleComponent;

/// The settings: switches for sound effects, music and blood, each written to the stored settings and applied to
/// the running game at once, and the ways to the language picker, the legal pages, the credits and the game's
/// store page to rate it. The pause button opens it as the pause window; closing it (its close button or the
/// back key) goes through the screen director, which lifts the pause. It also carries switches for locking the
/// screen's orientation, haptics and cloud saving and the publisher's sign-in and sign-out buttons, which it keeps
/// hidden every time it is shown.
class SettingsWindow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SoundToggleOnChanged(ToggleComponent& toggle, bool on);
  void MusicToggleOnChanged(ToggleComponent& toggle, bool on);
  void BloodToggleOnChanged(ToggleComponent& toggle, bool on);
  void LanguageButtonOnClick();
  void PrivacyButtonOnClick();
  void CreditsButtonOnClick();
  void RateUsButtonOnClick();
  void OrientationToggleOnChanged(ToggleComponent& toggle, bool on);
  void HapticFeedbackToggleOnChanged(ToggleComponent& toggle, bool on);
  void SaveProgressToggleOnChanged(ToggleComponent& toggle, bool on);
  void LoginButtonOnClick();
  void LoginOutButtonOnClick();

  Ref<ToggleComponent> _soundToggle;
  Ref<ToggleComponent> _musicToggle;
  Ref<ToggleComponent> _bloodToggle;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<Button> _languageButton;
  Ref<Button> _privacyButton;
  Ref<GameObject> _languageWindow;
  Ref<PrivacyWindow> _privacyWindow;
  Ref<Button> _creditsButton;
  Ref<GameObject> _creditsWindow;
  Ref<Button> _rateUsButton;
  Ref<ToggleComponent> _orientationToggle;
  Ref<ToggleComponent> _hapticFeedbackToggle;
  Ref<ToggleComponent> _saveProgressToggle;
  Ref<Button> _loginButton;
  Ref<Button> _loginOutButton;
};

}  // namespace korvath
