#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class BombProjectile;
class DroppableBomb;
class Monster;
class ThrowableBomb;

/// The bomb: every blow the hero strikes while dashing throws one at the monster, and a head jump drops one, at
/// most one a hop. The level's row sets how many blasts a bomb makes and how far apart.
class Bomb final : public Weapon {
 public:
  struct LevelParameters {
    std::vector<float> _explosionTimeOffsets;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Bomb; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  void TryToDrop();

  void Describe(Fields& fields) override;

 private:
  void OnDestroy() override;
  void OwnerOnPerformedAttack(CharacterController& hero, Monster* monster);
  void OwnerOnJumped(CharacterController& hero);
  BombProjectile* SpawnBomb(const BombProjectile& bombTemplate, glm::vec3 zOffset);

  Ref<ThrowableBomb> _throwableBomb;
  Ref<DroppableBomb> _droppableBomb;
  glm::vec3 _offset{0, 0, 0};
  std::vector<LevelParameters> _levelParameters;
  bool _isDroppableBombOnCooldown = false;
  Ref<CharacterController> _subscribed;
};

}  // namespace korvath
