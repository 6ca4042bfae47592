#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Animator;
class Cannonball;
class ParticleSystem;

/// The cannon: the end of every dash and bump fires a cannonball while fewer than the level allows are in the
/// air; a ball blows up on the first monster it hits or at the end of its lifetime, freeing its place at once.
class CannonWeapon final : public Weapon {
 public:
  struct LevelParameters {
    std::vector<float> _explosionTimeOffsets;
    int _maxProjectiles = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Cannon; }
  void Use() override;
  void RestoreProjectile();
  int CurProjectiles() const { return _curProjectiles; }

  void Describe(Fields& fields) override;

 private:
  Cannonball* Spawn(const Cannonball& ballTemplate, glm::vec3 zOffset);

  Ref<Cannonball> _cannonball;
  glm::vec3 _offset{0, 0, 0};
  std::vector<LevelParameters> _levelParameters;
  int _curProjectiles = 0;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  Ref<ParticleSystem> _particles;
};

}  // namespace korvath
