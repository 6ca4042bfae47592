#pragma once
#include "arsenal/projectiles/ThrowableProjectile.h"

namespace korvath {

/// The stake gun's stake: sticks in the monster it hits until its last 2 s run out.
class StakeProjectile final : public ThrowableProjectile {
 public:
  WeaponType OwningWeaponType() const override { return WeaponType::StakeGun; }

 protected:
  void DestroyProjectile(Monster& monster) override;
};

}  // namespace korvath
