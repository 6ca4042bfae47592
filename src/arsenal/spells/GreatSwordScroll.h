#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

/// The great sword: a huge blade grows in the hero's hand during the hold and sweeps on release.
class GreatSwordScroll final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::MagicSword; }
  void Cast() override;
  void Use() override;

  void Describe(Fields& fields) override;

 private:
  void Cancel() override;

  Ref<GameObject> _sword;
  RoutineHandle _hidePointer;
};

}  // namespace korvath
