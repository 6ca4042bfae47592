#pragma once
#include "arsenal/projectiles/ThrowableProjectile.h"

namespace korvath {

/// The pistol's bullet: gone at once when it hits.
class PistolBullet final : public ThrowableProjectile {
 public:
  WeaponType OwningWeaponType() const override { return WeaponType::Pistol; }

 protected:
  void DestroyProjectile(Monster& monster) override;
};

}  // namespace korvath
