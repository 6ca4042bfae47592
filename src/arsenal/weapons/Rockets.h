#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Monster;
class RocketProjectile;

/// The rockets: the end of every dash and bump launches the level's rocket while fewer than the level allows
/// are in flight; each blows up on what it hits, at the end of its lifetime or when it leaves the screen.
class Rockets final : public Weapon {
 public:
  struct LevelParameters {
    Ref<RocketProjectile> _rocket;
    int _damage = 1;
    int _maxProjectiles = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Rockets; }
  void Use() override;
  void Attack(Monster* monster);
  void RestoreProjectile();
  int CurProjectiles() const { return _curProjectiles; }

  void Describe(Fields& fields) override;

 private:
  glm::vec3 _projectileOffset{0, 0, 0};
  std::vector<LevelParameters> _levelParameters;
  int _curProjectiles = 0;
};

}  // namespace korvath
