/*
 * Builds a button for each of the hero's weapons and shows or hides the row with the round.
 * Initialize replaces the slots and remembers the controller; a slot's Selected event then comes
 * back to SlotOnSelected, which asks that controller to take the weapon. The stored HadWeapon flag
 * gates Show, and the first opened chest sets it.
 */
#include "arsenal/weapons/WeaponPalette.h"

#include <string>

#include "arsenal/weapons/Weapon.h"
#include "arsenal/weapons/WeaponSlot.h"
#include "arsenal/weapons/WeaponsController.h"
#include "core/EnumText.h"
#include "core/data/GameData.h"
#include "level/ChestScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(WeaponPalette);

void WeaponPalette::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_slotTemplate", _slotTemplate);
}

void WeaponPalette::Start() {
  GameController::RoundStarted.Add(this, &WeaponPalette::Show);
  GameController::RoundFinished.Add(this, &WeaponPalette::Hide);
  ChestScript::Opened.Add(this, &WeaponPalette::ChestScriptOnOpened);
}

void WeaponPalette::OnDestroy() {
  GameController::RoundStarted.Remove(this, &WeaponPalette::Show);
  GameController::RoundFinished.Remove(this, &WeaponPalette::Hide);
  ChestScript::Opened.Remove(this, &WeaponPalette::ChestScriptOnOpened);
  // The slots are objects of their own, so their events are left one by one; a slot that is
  // already gone is passed over.
  for (const Ref<WeaponSlot>& slot : _weaponSlots)
    if (slot) slot->Selected.Remove(this, &WeaponPalette::SlotOnSelected);
}

void WeaponPalette::Initialize(WeaponsController& weaponsController) {
  for (const Ref<WeaponSlot>& slot : _weaponSlots) {
    if (!slot) continue;
    // Leaves the old slot's event before the slot goes, so it can't call back into the palette any
    // more.
    slot->Selected.Remove(this, &WeaponPalette::SlotOnSelected);
    Destroy(slot->GetGameObject());
  }
  _weaponSlots.clear();
  for (Weapon* weapon : weaponsController.Weapons()) {
    // The None weapon gets no button. Without a template no slots are made at all, and the palette
    // stays empty.
    if (weapon->Type() == WeaponType::None || !_slotTemplate) continue;
    WeaponSlot& slot = Instantiate(*_slotTemplate);
    slot.GetTransform().SetParent(&GetTransform(), false);
    slot.GetGameObject().SetName(std::string(EnumText(weapon->Type())));  // a slot is known by its weapon
    // Binds the slot to its weapon and draws it for the first time, so the slot is ready before
    // the palette listens for presses.
    slot.SetData(weapon);
    slot.Selected.Add(this, &WeaponPalette::SlotOnSelected);
    _weaponSlots.emplace_back(slot);
  }
  _weaponsController = weaponsController;
  // Covers slots built outside a round or before the first chest. Built during a running round
  // with the flag set, they are left as they were created, since RoundStarted may not come again
  // to show them.
  if (!GameController::isGameStarted || !GameData::HadWeapon()) Hide();
}

void WeaponPalette::Show() {
  // Before the first chest this makes a round start do nothing, so the row stays hidden.
  if (!GameData::HadWeapon()) return;
  for (const Ref<WeaponSlot>& slot : _weaponSlots)
    if (slot) slot->GetGameObject().SetActive(true);
}

void WeaponPalette::Hide() {
  for (const Ref<WeaponSlot>& slot : _weaponSlots)
    if (slot) slot->GetGameObject().SetActive(false);
}

void WeaponPalette::SlotOnSelected(WeaponType type) {
  if (_weaponsController) _weaponsController->TakeWeapon(type);
}

void WeaponPalette::ChestScriptOnOpened(ChestScript& /*chest*/, CharacterController& /*hero*/, WeaponType /*type*/) {
  if (GameData::HadWeapon()) return;
  // The flag has to be set before Show, which returns at once while it is false. Later chests stop
  // at the check above.
  GameData::SetHadWeapon(true);
  Show();
}

}  // namespace korvath
