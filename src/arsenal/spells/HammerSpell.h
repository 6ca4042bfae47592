#pragma once
#include "arsenal/spells/HeldSpell.h"

namespace korvath {

class AudioClip;
class HammerSpellProjectile;

/// The hammer: held, the hero spins a hammer that, once the cast time has passed, strikes whatever stands next
/// to him every 0.2 s; on release it flies forward through every monster in its way.
class HammerSpell final : public HeldSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::Mjolnir; }
  void Cast() override;
  void BreakCast() override;
  void Use() override;
  void Interrupt() override;
  void Describe(Fields& fields) override;

 private:
  void Update() override;
  void Cancel() override;

  Ref<GameObject> _hammer;
  Ref<HammerSpellProjectile> _hammerProjectilePref;
  Ref<GameObject> _collider;
  Ref<korvath::AudioSource> _spinSource;
  float _castTimer = 0;
  bool _isCast = false;
  RoutineHandle _hidePointer;
};

/// The thrown hammer: pushed forward once, it hurts every live monster it passes for its spell, sets off barrels,
/// and goes after its lifetime. Thrown by a spell that is gone, it hurts nobody.
class HammerSpellProjectile final : public Component {
 public:
  float Force = 600;
  float LifeTime = 1.5f;
  Ref<HammerSpell> _scroll;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<AudioClip> _hitSound;
};

}  // namespace korvath
