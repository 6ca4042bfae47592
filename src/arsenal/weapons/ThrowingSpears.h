#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Monster;
class ThrowingSpearProjectile;

/// The throwing spears: the end of every dash throws a spear on a high arc; the end of every knock-back throws a
/// second kind straight from the hero. Each wound deals the level's damage; a spear only hurts while the spears
/// are held.
class ThrowingSpears final : public Weapon {
 public:
  struct LevelParameters {
    Ref<ThrowingSpearProjectile> ProjectileTemplate;
    Ref<ThrowingSpearProjectile> AltProjectileTemplate;
    int Damage = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::ThrowingSpears; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  void CloseAttack();
  void Attack(Monster* monster);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void OwnerOnBumpEnds();
  void Throw(ThrowingSpearProjectile* spearTemplate, glm::vec3 offset);

  glm::vec3 _projectileOffset{0, 0, 0};
  std::vector<LevelParameters> _levelParameters;
  Ref<AudioSource> _audioSource;
  Ref<CharacterController> _subscribed;
};

}  // namespace korvath
