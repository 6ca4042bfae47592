#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class ButtonComponent;
class Label;
class RestoreEnergyWindow;
class SecureInt32;
class TextLocalizator;

/// The adventures portal's menu: it holds the game still, shows the energy and the time to the next point, and
/// sends the hero to Tropics, Ghostland or Downhill for one energy, or opens the refill window at 0.
class AdventuresWindow final : public Window {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void EnergyOnChanged(SecureInt32 energy);
  void StartTropicsOnClick(ButtonComponent&);
  void StartGhostlandOnClick(ButtonComponent&);
  void StartDownhillOnClick(ButtonComponent&);
  void AddEnergyOnClick(ButtonComponent&);
  void Teleport(int world);

  Ref<ButtonComponent> _addEnergy;
  std::string _energyTimerFormat = "{0:D2}:{1:D2}";
  Ref<TextLocalizator> _energyLabel;
  Ref<Label> _energyTimer;
  Ref<ButtonComponent> _startTropics;
  Ref<ButtonComponent> _startGhostland;
  Ref<ButtonComponent> _startDownhill;
  Ref<RestoreEnergyWindow> _restoreEnergyWindow;
};

}  // namespace korvath
