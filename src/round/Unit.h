#pragma once
#include "arsenal/weapons/WeaponType.h"
#include "platform/scene/Component.h"

namespace korvath {

class GameObject;

/// The base of everything that fights: the hero and the monsters. Weapons, spells and hazards reach either through
/// `ReceiveDamage`; waking joins the unit's sprites to the day-night tint.
class Unit : public Component {
 public:
  /// `source` is the scene object that dealt the damage (or null), `weaponType` what it was dealt with.
  virtual void ReceiveDamage(GameObject* source, WeaponType weaponType, float damageAmount) = 0;

 protected:
  /// Adds the day-night tint; an override calls this first.
  void Awake() override;
};

}  // namespace korvath
