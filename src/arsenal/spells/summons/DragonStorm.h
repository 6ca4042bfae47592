#pragma once
#include <glm/vec2.hpp>

#include "arsenal/spells/Scroll.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class Animator;
class AudioClip;
class GameObject;
class MagicDragon;
class Rigidbody2D;

/// The dragon storm: two magic dragons come out of portals behind the hero and sweep across the screen in a
/// wave, burning every monster they fly through.
class DragonStorm final : public Scroll {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::DragonStorm; }
  void Cast() override;
  void BreakCast() override { SetBreak(_animator.Get(), true); }
  void Use() override;
  void Interrupt() override { SetBreak(_animator.Get(), true); }
  /// Counts the kill only: a storm never slows time.
  void Kill() override { ++KillCounter; }
  void Describe(Fields& fields) override;

 private:
  Ref<Animator> _animator;
  Ref<GameObject> _dragons;
  Ref<MagicDragon> _dragon1Pref;
  Ref<MagicDragon> _dragon2Pref;
};

/// The wave a dragon flies: forward at a steady speed, up and down along a curve, the nose following the flight.
struct DragonFlight {
  float _horizontalSpeed = 12;
  float _verticalSpeed = 4;
  AnimationCurve _verticalSpeedCurve;
  float _curvCycleLengt = 1;  // seconds, one period of the curve
  float _curvCoef = 1;
  float _curCycleTimer = 0;
  glm::vec2 _velocityVector{1, 0};

  void Describe(Fields& fields);
  /// One frame of flight: the body's new velocity and the tilt it gives.
  void Step(Rigidbody2D& body, float deltaTime);
};

/// A storm dragon: it flies its wave for `_lifeTime`, hurting every live monster it passes for its spell, then
/// stops, shows its portal and goes. Summoned by a spell that is gone, it hurts nobody.
class MagicDragon final : public Component {
 public:
  Ref<korvath::Scroll> Scroll;

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Stop();

  Ref<Rigidbody2D> _rigidBody;
  Ref<AudioSource> _audioSource;
  float _lifeTime = 3;
  float _lifeTimer = 0;
  DragonFlight _flight;
  Ref<AudioClip> _hitSound;
  Ref<GameObject> _dragonPortal;
};

/// A dragon of the scenery: it flies the storm dragons' wave for as long as it lives, harmless, and never stops
/// by itself.
class AnciantDragon final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<Rigidbody2D> _rigidBody;
  DragonFlight _flight;
};

/// The portal a creature of a spell comes out of: it closes soon after it opened and goes.
class MagicPortal final : public Component {
 private:
  void Start() override;
};

}  // namespace korvath
