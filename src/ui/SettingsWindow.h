#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class ToggleComponent;

/// The settings: switches for sound effects, music and blood, each written to the stored settings and applied to
/// the running game at once. The pause button opens it as the pause window; closing it (its close button or the
/// back key) goes through the screen director, which lifts the pause.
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

  Ref<ToggleComponent> _soundToggle;
  Ref<ToggleComponent> _musicToggle;
  Ref<ToggleComponent> _bloodToggle;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
