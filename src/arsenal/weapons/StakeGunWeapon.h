#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class StakeProjectile;

/// The stake gun: the end of every dash and bump fires a volley of three stakes, 0.15 s apart, each with the
/// damage of the level at the moment it flies. The hero's next dash cuts the rest of the volley short.
class StakeGunWeapon final : public Weapon {
 public:
  struct LevelParameters {
    float _damage = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::StakeGun; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  /// One stake of the volley.
  void Shot();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  void OwnerOnDashed(CharacterController& hero);
  void StopVolley();

  Ref<StakeProjectile> _stake;
  glm::vec2 _projectileForce{0, 0};
  std::vector<LevelParameters> _levelParameters;
  glm::vec3 _projectileOffset{0, 0, 0};
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  RoutineHandle _repeatShotPointer1;
  RoutineHandle _repeatShotPointer2;
};

}  // namespace korvath
