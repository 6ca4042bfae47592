#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {
class ParticleSystem;
}

namespace korvath {

/// The dragon's head: on release the hero hops and a dragon's head on him breathes fire ahead for `_useTime`.
class DragonHeadScroll final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::DragonBreath; }
  void Cast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Cancel() override;

  Ref<GameObject> _dragonHead;
  Ref<ParticleSystem> _fire;
  Ref<GameObject> _collider;
  float _useTime = 1.5f;
  RoutineHandle _hidePointer;
};

}  // namespace korvath
