#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class AxeProjectile;

/// The axe: the end of every dash and the start of every knock-back throw a spinning axe that flies ahead,
/// hangs and homes back to the hero, hitting every monster on the way out and back. The level sets how many may
/// be in the air and which axe templates are thrown, in turn.
class Axe final : public Weapon {
 public:
  struct LevelParameters {
    std::vector<Ref<AxeProjectile>> AxeProjectileTemplates;
    int MaxProjectiles = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Axe; }
  void Use() override;
  int CurProjectiles() const { return _curProjectiles; }

  void Describe(Fields& fields) override;

 private:
  void OnProjectileDestroyed(AxeProjectile& axe);

  glm::vec3 _axeOffset{0, 0, 0};
  std::vector<LevelParameters> _levelParameters;
  int _curProjectiles = 0;
  int _curProjectileNum = 0;
};

}  // namespace korvath
