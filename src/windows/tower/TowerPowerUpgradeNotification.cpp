/*
 * Fills the upgrade message each time it is enabled, reading the power straight from the game
 * data. The new power must therefore be stored before the window is shown, as TowerScreen does.
 */
#include "windows/tower/TowerPowerUpgradeNotification.h"

#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "ui/BackButtonHandler.h"

namespace korvath {

KORVATH_COMPONENT(TowerPowerUpgradeNotification);

void TowerPowerUpgradeNotification::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_spellPowerLabel", _spellPowerLabel);
  fields("_incrementLabel", _incrementLabel);
  fields("_backButtonHandler", _backButtonHandler);
}

void TowerPowerUpgradeNotification::Awake() {
  Window::Awake();
  // The reference is checked when the handler calls, so a close after the window is gone does
  // nothing.
  Ref<TowerPowerUpgradeNotification> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void TowerPowerUpgradeNotification::OnEnable() {
  const int power = GameData::Tower::Power().Decoded();
  if (_spellPowerLabel) _spellPowerLabel->SetParams({power});
  // The bonus is proportional to power: a multiplier of 0.5 at power 4 would show 2.
  if (_incrementLabel)
    _incrementLabel->SetParams({GameSettings::PowerSpellDamageMultiplier() * static_cast<float>(power)});
}

}  // namespace korvath
