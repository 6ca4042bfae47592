#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Animator;
class AudioSource;
class Monster;
class ScytheSlash;

/// The scythe: at every attack while held it swings and leaves a slash in the air that cuts every monster
/// entering it for a moment; the blade's own edge cuts too. Each level makes the blade 8% and the slash 7% bigger.
class ScytheWeapon final : public Weapon {
 public:
  struct LevelParameters {
    int _damage = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Scythe; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  void Attack(Monster* monster);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void OwnerOnPerformedAttack(CharacterController& hero, Monster* monster);
  void LevelOnChanged(int currentLevel);

  std::vector<LevelParameters> _levelParameters;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  Ref<GameObject> _scaledObj;
  Ref<ScytheSlash> _slash;
  glm::vec3 _slashOffset{0, 0, 0};
};

}  // namespace korvath
