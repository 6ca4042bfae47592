#pragma once
#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/summons/SpellBodyTrigger.h"

namespace korvath {

class Animator;
class AudioClip;
class GameObject;
class GreatHammer;

/// The great hammer: a giant hammer falls from high above just ahead of the hero, crushing what it lands on.
class GreatHammerSpell final : public Scroll {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::GreatHammer; }
  void Cast() override;
  void BreakCast() override { SetBreak(_animator.Get(), true); }
  void Use() override;
  void Interrupt() override { SetBreak(_animator.Get(), true); }
  /// Counts the kill and slows time from the third, without the spell's hit sound.
  void Kill() override;
  void Describe(Fields& fields) override;

 private:
  Ref<Animator> _animator;
  Ref<GameObject> _castObj;
  Ref<GreatHammer> _greatHammerPref;
};

/// The falling hammer: pushed straight down once, it shakes the ground where it first lands and hurts the live
/// monsters its body meets for its spell; it goes after `_lifeTime`. Dropped by a spell that is gone, it hurts
/// nobody.
class GreatHammer final : public Component {
 public:
  Ref<korvath::Scroll> Scroll;

  void Attack(Monster& monster);
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;

  float _lifeTime = 2;
  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<AudioClip> _landSound;
  bool _isLanded = false;
};

/// The hammer's striking face.
class GreatHammerBodyTrigger final : public SpellBodyTrigger<GreatHammer> {};

}  // namespace korvath
