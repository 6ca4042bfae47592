#pragma once
#include "arsenal/projectiles/ThrowableProjectile.h"

namespace korvath {

class Animator;

/// A shuriken: sticks in the monster it hits and stops spinning there.
class Shuriken final : public ThrowableProjectile {
 public:
  WeaponType OwningWeaponType() const override { return WeaponType::Shurikens; }

  void Describe(Fields& fields) override;

 protected:
  void DestroyProjectile(Monster& monster) override;

 private:
  Ref<Animator> _animator;
};

}  // namespace korvath
