#pragma once
#include <string>
#include <vector>

#include "arsenal/weapons/Weapon.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class AudioSource;
class CircleCollider2D;
class Collider2D;
class Monster;

/// The sword: swings at every attack the hero makes while dashing into a monster, deals its level's damage to that
/// monster at once, and from level 2 opens a swipe around the hero for a moment that cuts every other monster
/// entering it. Each level makes the blade and the swipe 12% bigger.
class Sword final : public Weapon {
 public:
  struct LevelParameters {
    int _damage = 1;
    std::string _animationName;
    float _swipeDuration = 0.2f;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Sword; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  void ActivateSwipe(float time);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OwnerOnPerformedAttack(CharacterController& hero, Monster* monster);
  void LevelOnChanged(int currentLevel);
  void Damage(Monster& monster);

  Ref<Animator> _animator;
  Ref<CircleCollider2D> _collider;
  std::vector<LevelParameters> _levelParameters;
  Ref<AudioSource> _audioSource;
  Ref<GameObject> _sword;
  Ref<Monster> _attackTarget;
  RoutineHandle _swipeStopper;
};

}  // namespace korvath
