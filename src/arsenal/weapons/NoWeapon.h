#pragma once
#include "arsenal/weapons/Weapon.h"

namespace korvath {

/// The empty hand: held until a chest gives the hero a real weapon. It has no level and does nothing.
class NoWeapon final : public Weapon {
 public:
  int MaxLevel() const override { return 0; }
  WeaponType Type() const override { return WeaponType::None; }
  void Use() override {}
  void Drop(glm::vec3 /*position*/) override {}
  void AdjustColor(Color /*color*/) override {}
};

}  // namespace korvath
