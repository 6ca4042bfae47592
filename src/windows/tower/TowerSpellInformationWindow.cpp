/*
 * Fills a window with one spell's name, icon and damage each time it is shown for a spell, working
 * the damage out afresh from the tower's current power.
 */
#include "windows/tower/TowerSpellInformationWindow.h"

#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"

namespace korvath {

KORVATH_COMPONENT(TowerSpellInformationWindow);

void TowerSpellInformationWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_spellTitleLabel", _spellTitleLabel);
  fields("_spellIcon", _spellIcon);
  fields("_damageLabel", _damageLabel);
  fields("_backButtonHandler", _backButtonHandler);
}

void TowerSpellInformationWindow::Awake() {
  Window::Awake();
  // The handler keeps the closure, so it captures a Ref that can be tested when called, not a bare
  // pointer to the window.
  Ref<TowerSpellInformationWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide(false);
    });
}

void TowerSpellInformationWindow::Show(const SpellsData::DataContainer& spell) {
  Window::Show();
  if (_spellTitleLabel) _spellTitleLabel->SetLocalizationKey(spell.Name().key);
  if (_spellIcon) _spellIcon->SetSprite(spell.Icon());
  // The bonus is a fraction: with a multiplier of 0.1 and power 3 it is 0.3, so a spell of damage
  // 50 shows 65, and the label's second parameter is 0.3.
  const float bonus =
      GameSettings::PowerSpellDamageMultiplier() * static_cast<float>(GameData::Tower::Power().Decoded());
  if (_damageLabel) _damageLabel->SetParams({spell.Damage() * (bonus + 1), bonus});
}

}  // namespace korvath
