#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

/// The magic shield: a spiked shield of light rings the hero and hurts what it touches for five seconds.
class MagicShield final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::MagicShield; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Cancel() override;

  Ref<GameObject> _shield;
  Ref<GameObject> _spikes;
  Ref<GameObject> _collider;
};

}  // namespace korvath
