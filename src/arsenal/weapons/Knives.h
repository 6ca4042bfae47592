#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "arsenal/weapons/Weapon.h"

namespace korvath {

class ThrowingKnifeShellScript;

/// The knives: the end of every dash and bump throws the level's fan of knives, each from its own offset and
/// with its own template's push. Losing them scatters three pieces.
class Knives final : public Weapon {
 public:
  struct LevelParameters {
    struct KnifeData {
      glm::vec3 _offset{0, 0, 0};
      Ref<ThrowingKnifeShellScript> _shell;
      glm::vec3 Offset() const { return _offset; }
      ThrowingKnifeShellScript* Shell() const { return _shell.Get(); }
      void Describe(Fields& fields);
    };
    std::vector<KnifeData> _knivesData;
    void Describe(Fields& fields);
  };

  int MaxLevel() const override { return static_cast<int>(_levelParameters.size()); }
  WeaponType Type() const override { return WeaponType::Knives; }
  void Use() override;
  void Drop(glm::vec3 position) override;

  void Describe(Fields& fields) override;

 private:
  std::vector<LevelParameters> _levelParameters;
  Ref<AudioSource> _audioSource;
};

}  // namespace korvath
