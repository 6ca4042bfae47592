#pragma once
#include <vector>

#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

class CharacterController;
class Weapon;

/// The hero's weapon set: makes one weapon from each template of the set when it wakes, rides on the hero, and
/// switches the held weapon. A chest's find switches to its kind (`TakeWeapon`) and raises its level
/// (`ImproveWeapon`); the palette's slots switch by `TakeWeapon` too.
class WeaponsController final : public Component {
 public:
  void Initialize(CharacterController& owner);

  Weapon* Active() const { return _active.Get(); }
  void SetActive(Weapon* weapon);
  void TakeWeapon(WeaponType type);
  void ImproveWeapon(WeaponType type);
  void AdjustColor(Color color);

  const std::vector<Ref<Weapon>>& AvailableWeapons() const { return _availableWeapons; }
  /// The weapons made from the set, in the set's order, the empty hand included.
  std::vector<Weapon*> Weapons() const;
  auto begin() const { return _weapons.begin(); }
  auto end() const { return _weapons.end(); }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  Weapon* Find(WeaponType type) const;

  std::vector<Ref<Weapon>> _availableWeapons;
  std::vector<Ref<Weapon>> _weapons;
  Ref<Weapon> _active;
};

}  // namespace korvath
