#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

/// The breakthrough: a lion's head charges with the hero at twice a dash's speed, goring what it meets.
class BreakthroughScroll final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::MagicSpear; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Cancel() override;

  Ref<GameObject> _lionHead;
  Ref<GameObject> _collider;
  RoutineHandle _hidePointer;
};

}  // namespace korvath
