#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class Shuriken;

/// The shurikens: the end of every dash and bump throws the level's row of shurikens at once, each from its own
/// offset with its own push; they stick in the monsters they hit. Losing them scatters three pieces.
class ShurikensWeapon final : public Weapon {
 public:
  struct LevelParameters {
    std::vector<Ref<Shuriken>> _projectiles;
    const std::vector<Ref<Shuriken>>& Projectiles() const { return _projectiles; }
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Shurikens; }
  void Use() override;
  void Drop(glm::vec3 position) override;

  void Describe(Fields& fields) override;

 private:
  std::vector<LevelParameters> _levelParameters;
  std::vector<glm::vec2> _forces;
  std::vector<glm::vec3> _projectilesOffsets;
  Ref<AudioSource> _audioSource;
};

}  // namespace korvath
