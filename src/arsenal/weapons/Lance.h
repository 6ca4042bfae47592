#pragma once
#include <vector>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Animator;
class AudioSource;
class Monster;

/// The lance: thrusts at the start of every dash of its hero; its head strikes every monster it touches while
/// held. Each level makes the head 9% bigger.
class Lance final : public Weapon {
 public:
  struct LevelParameters {
    int _damage = 1;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Lance; }
  void Initialize(CharacterController& owner) override;
  void Use() override;
  void Attack(Monster* monster);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void CharacterControllerOnDashed(CharacterController& hero);
  void LevelOnChanged(int currentLevel);

  std::vector<LevelParameters> _levelParameters;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  Ref<GameObject> _lanceHead;
};

}  // namespace korvath
