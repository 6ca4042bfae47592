#pragma once
#include <vector>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Animator;
class AudioSource;
class HammerWave;
class Monster;

/// The hammer: at every attack the hero makes while dashing into a monster it swings, deals its level's damage
/// and sends a ground wave rolling ahead that strikes every monster it meets (each strike swings again). Each level
/// makes the head 8% and the wave 5% bigger.
class Hammer final : public Weapon {
 public:
  struct LevelParameters {
    int _damage = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Hammer; }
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
  Ref<GameObject> _hammerHead;
  Ref<HammerWave> _hammerWave;
};

}  // namespace korvath
