#pragma once
#include "arsenal/projectiles/ThrowableProjectile.h"

namespace korvath {

/// A blunderbuss pellet: gone at once when it hits.
class BlunderbussBullet final : public ThrowableProjectile {
 public:
  WeaponType OwningWeaponType() const override { return WeaponType::Blunderbuss; }

 protected:
  void DestroyProjectile(Monster& monster) override;
};

}  // namespace korvath
