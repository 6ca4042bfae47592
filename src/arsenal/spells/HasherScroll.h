#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

/// The carnage: two axes whirl round the hero for two seconds, striking everything inside again and again.
class HasherScroll final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::Carnage; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void Cancel() override;

  Ref<GameObject> _axes;
  Ref<GameObject> _trails;
  Ref<GameObject> _collider;
  Ref<korvath::AudioSource> _spinSource;
  RoutineHandle _interruptPointer;
  RoutineHandle _interruptPointer2;
};

}  // namespace korvath
