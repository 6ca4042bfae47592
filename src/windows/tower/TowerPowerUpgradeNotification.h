#pragma once
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class TextLocalizator;

/// Tells the tower's new power after an upgrade, and the damage bonus every spell now has.
class TowerPowerUpgradeNotification final : public Window {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<TextLocalizator> _spellPowerLabel;
  Ref<TextLocalizator> _incrementLabel;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
