#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

/// The great helm: a giant helm settles over the hero and crushes what it touches for five seconds.
class GreatHelm final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::GreatHelm; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Cancel() override;

  Ref<GameObject> _greatHelm;
  Ref<GameObject> _collider;
  RoutineHandle _hidePointer;
};

}  // namespace korvath
