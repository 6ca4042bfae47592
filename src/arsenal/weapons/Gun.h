#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Animator;
class ParticleSystem;
class ThrowableProjectile;

/// The pistol and the blunderbuss: at the end of every dash and bump the gun fires every bullet of its level's
/// row at once, each from its own offset with its own push, and flashes at the muzzle. Silent while the hero may
/// not shoot.
class Gun final : public Weapon {
 public:
  struct LevelParameters {
    std::vector<Ref<ThrowableProjectile>> _projectiles;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return _weaponType; }
  void Use() override;

  void Describe(Fields& fields) override;

 private:
  WeaponType _weaponType = WeaponType::Pistol;
  std::vector<LevelParameters> _levelParameters;
  std::vector<glm::vec2> _forces;
  std::vector<glm::vec3> _projectilesOffsets;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _particles;
};

}  // namespace korvath
