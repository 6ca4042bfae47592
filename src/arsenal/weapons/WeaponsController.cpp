/*
 * Turns the template list into live weapons and tracks which one is held. Awake fills `_weapons`,
 * the list that the later lookups and loops walk; Initialize then hangs the whole set on a
 * character and passes that owner to each weapon. Switching by kind runs from TakeWeapon through
 * Find to SetActive, the one place here where the active flags change.
 */
#include "arsenal/weapons/WeaponsController.h"

#include "arsenal/weapons/Weapon.h"
#include "core/EnumText.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(WeaponsController);

void WeaponsController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_availableWeapons", _availableWeapons).NotEmpty();
}

void WeaponsController::Awake() {
  for (const Ref<Weapon>& weaponTemplate : _availableWeapons) {
    // An empty slot is skipped, so `_weapons` can be shorter than `_availableWeapons` and an index
    // into one need not fit the other.
    if (!weaponTemplate) continue;
    Weapon& weapon = Instantiate(*weaponTemplate);
    weapon.GetTransform().SetParent(&GetTransform(), true);
    _weapons.emplace_back(weapon);
  }
}

void WeaponsController::Start() {
  if (_active) return;  // a weapon was taken before the first frame
  for (const Ref<Weapon>& weapon : _weapons)
    if (weapon && weapon->Type() == WeaponType::None) {
      SetActive(weapon.Get());
      return;
    }
}

void WeaponsController::Initialize(CharacterController& owner) {
  Transform* anchor = owner.CachedTransform() ? owner.CachedTransform() : &owner.GetTransform();
  GetTransform().SetParent(anchor, false);
  for (const Ref<Weapon>& weapon : _weapons)
    if (weapon) weapon->Initialize(owner);
}

std::vector<Weapon*> WeaponsController::Weapons() const {
  std::vector<Weapon*> weapons;
  for (const Ref<Weapon>& weapon : _weapons)
    if (weapon) weapons.push_back(weapon.Get());
  return weapons;
}

void WeaponsController::SetActive(Weapon* weapon) {
  // The old flag falls before the new one rises, so the two are not set together. Null only clears
  // the hand; passing the weapon already held sets its flag to false and then to true again.
  if (Weapon* held = _active.Get()) held->_isActive.SetValue(false);
  _active = weapon;
  if (weapon) weapon->_isActive.SetValue(true);
}

Weapon* WeaponsController::Find(WeaponType type) const {
  for (const Ref<Weapon>& weapon : _weapons)
    if (weapon && weapon->Type() == type) return weapon.Get();
  // A value without enum text is logged by its number, so the message still identifies it.
  const std::string_view name = EnumText(type);
  if (name.empty())
    Log::Error("Unexpected weapon type: {0}", static_cast<int>(type));
  else
    Log::Error("Unexpected weapon type: {0}", name);
  return nullptr;
}

void WeaponsController::TakeWeapon(WeaponType type) {
  Weapon* weapon = Find(type);
  // Find has already logged the miss; the held weapon stays as it was.
  if (!weapon) return;
  SetActive(weapon);
  if (UIController* director = UIController::Instance()) director->FindingAppear(*weapon);
}

void WeaponsController::ImproveWeapon(WeaponType type) {
  Weapon* weapon = Find(type);
  // With a maximum of 5, level 4 becomes 5 and a further call changes nothing.
  if (weapon && weapon->Level().Value() < weapon->MaxLevel()) weapon->_level.SetValue(weapon->Level().Value() + 1);
}

void WeaponsController::AdjustColor(Color color) {
  for (const Ref<Weapon>& weapon : _weapons)
    if (weapon) weapon->AdjustColor(color);
}

}  // namespace korvath
