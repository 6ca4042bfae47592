#pragma once
#include <glm/vec2.hpp>

#include "arsenal/spells/Scroll.h"
#include "arsenal/spells/summons/SpellBodyTrigger.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class AudioClip;
class GameObject;
class MagicPortal;
class Rigidbody2D;
class SoulEater;

/// The soul eater acts by itself: a hopping beast drops in beside the hero, runs along after him, bites the
/// monsters it meets and grows with every kill. Casting it does nothing.
class SoulEaterSpell final : public Scroll {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::SoulEater; }
  void Cast() override {}
  void BreakCast() override {}
  void Use() override {}
  void Kill() override { ++KillCounter; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<SoulEater> _soulEaterPref;
  Ref<SoulEater> _soulEater;
};

/// The beast: it waits where it dropped until its hero dashes, then hops forward, runs in the air and climbs the
/// walls ahead. Too far behind or fallen into the abyss, it comes back through a portal above the hero and waits
/// again. Each kill makes it bigger and its bite harder, up to `_maxMultiplier`.
class SoulEater final : public Component {
 public:
  Ref<korvath::Scroll> Scroll;

  void Initialize(CharacterController& owner);
  void Attack(Monster& monster);
  float DamageMultiplier() const { return _damageMultiplier; }
  bool Stopped() const { return _stopped; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override { Touch(collision); }
  void OnCollisionStay2D(const Collision2D& collision) override { Touch(collision); }
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void CharacterControllerOnDashed(CharacterController& hero);
  void Touch(const Collision2D& collision);
  void Land();
  void Hop();
  void Fall();
  void Teleport();
  void KillStep();

  Ref<CharacterController> _owner;
  Ref<Rigidbody2D> _rigidBody;
  Ref<AudioSource> _audioSource;
  Ref<Animator> _animator;
  glm::vec2 _jumpForce{250, 450};
  float _horizontalSpeed = 6;
  float _pushTime = 0.3f;
  bool _grounded = false;
  bool _jumping = false;
  bool _wallClimbing = false;
  float _damageMultiplier = 0;
  float _damageMultiplierPerKill = 0.25f;
  float _maxMultiplier = 1;
  Ref<MagicPortal> _dragonPortal;
  bool _stopped = true;
  bool _isTeleportation = false;
  RoutineHandle _teleportPointer;
  Ref<AudioClip> _hitSound;
  float _maxDistance = 20;
  bool _listening = false;
};

/// The beast's jaws.
class SoulsEaterBodyTrigger final : public SpellBodyTrigger<SoulEater> {};

}  // namespace korvath
