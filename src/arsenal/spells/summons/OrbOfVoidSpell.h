#pragma once
#include <glm/vec3.hpp>

#include "arsenal/spells/Scroll.h"

namespace korvath {

class OrbOfVoidCenter;
class Rigidbody2D;

/// The orb of void acts by itself: a dark orb floats after the hero, throwing off sparks that hurt the monsters
/// they touch. Casting it does nothing. The orb goes with the spell.
class OrbOfVoidSpell final : public Scroll {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::OrbOfVoid; }
  void Cast() override {}
  void BreakCast() override {}
  void Use() override {}
  void Kill() override { ++KillCounter; }
  OrbOfVoidCenter* Orb() const { return _orb.Get(); }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;

  Ref<OrbOfVoidCenter> _orbPref;
  Ref<OrbOfVoidCenter> _orb;
};

/// The orb: it drifts slowly while near its place beside the hero and catches up when it falls behind or runs
/// ahead; it sinks when too high and rises when too low. The sparks it carries are bound to its spell. It goes
/// once its hero is gone.
class OrbOfVoidCenter final : public Component {
 public:
  void Initialize(CharacterController& owner, Scroll& scroll);
  /// The orb itself does no harm: its sparks do.
  void Attack(Monster& /*monster*/) {}
  Scroll* Spell() const { return _scroll.Get(); }
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<CharacterController> _owner;
  Ref<Scroll> _scroll;
  glm::vec3 _targetOffset{-1.2f, 1.6f, 0};
  float _distDelta = 1;
  float _followSpeed = 2;
  float _speed = 0.5f;
  float _curSpeed = 0;
  float _accelTime = 0;
  float _hightDelta = 1;
  float _vertSpeed = 2;
  float _curVertSpeed = 0;
  float _newX = 0;
  float _newY = 0;
};

/// Marks the orb's body.
class OrbOfVoidBody final : public Component {};

/// A spark of the orb: flung in a random direction once (one without a body of its own stays where its parent
/// carries it), it hurts the live monsters it touches for its spell, passes through them, and goes after
/// `_lifeTime`.
class Spark final : public Component {
 public:
  void Initialize(Scroll& scroll) { _scroll = &scroll; }
  void Attack(Monster& /*monster*/) {}
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  float _lifeTime = 1;
  float _force = 100;
  Ref<Scroll> _scroll;
};

}  // namespace korvath
