/*
 * Sends two dragons across the field and steers them along a wave. Use makes both behind the spell
 * and gives them a link to it, through which a MagicDragon reports the monsters it touches.
 * MagicDragon and AnciantDragon share the DragonFlight step; the first also has a lifetime and
 * leaves through a portal in timed stages. MagicPortal closes and removes itself.
 */
#include "arsenal/spells/summons/DragonStorm.h"

#include <cmath>

#include "arsenal/spells/SpellTargets.h"
#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/GameplayCamera.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(DragonStorm);
KORVATH_COMPONENT(MagicDragon);
KORVATH_COMPONENT(AnciantDragon);
KORVATH_COMPONENT(MagicPortal);

namespace {
// Where the two dragons come from, behind the spell: one below and one above it.
constexpr glm::vec3 kLowDragon{-12.5f, -5, -1};
constexpr glm::vec3 kHighDragon{-12.5f, 5, -1};
constexpr float kSpriteGoes = 0.4f;  // after the stop, the dragon has gone through its portal
constexpr float kPortalCloses = 1.5f;
constexpr float kPortalGone = 2;
// Degrees in one radian: acos gives radians, while the body's rotation is compared in degrees.
constexpr float kDegrees = 57.29578f;
}  // namespace

void DragonStorm::Describe(Fields& fields) {
  Scroll::Describe(fields);
  fields("_animator", _animator);
  fields("_dragons", _dragons);
  fields("_dragon1Pref", _dragon1Pref);
  fields("_dragon2Pref", _dragon2Pref);
}

void DragonStorm::Cast() {
  if (_dragons) _dragons->SetActive(true);
  if (_animator) _animator->Play("DragonStormCast");
  SetBreak(_animator.Get(), false);
}

void DragonStorm::Use() {
  Scroll::Use();
  if (_dragons) _dragons->SetActive(true);
  SetBreak(_animator.Get(), false);
  IsReady = false;
  SetBreak(_animator.Get(), true);
  const glm::vec3 at = GetTransform().Position();
  // With the spell at 0, 0 the dragons start at -12.5, -5 and -12.5, 5. A prefab that is not set
  // is skipped. The link is set at once, so that hits find their spell.
  for (auto [dragon, offset] : {std::pair{&_dragon1Pref, kLowDragon}, std::pair{&_dragon2Pref, kHighDragon}})
    if (*dragon) Instantiate(**dragon, at + offset).Scroll = this;
  if (_dragons) _dragons->SetActive(false);
  // Kills are counted afresh from each use.
  KillCounter = 0;
  UiAudioManager::PlayDragonSound();
}

// Writes into the Fields of the dragon that holds it, so the flight settings stand among that
// dragon's own.
void DragonFlight::Describe(Fields& fields) {
  fields("_horizontalSpeed", _horizontalSpeed);
  fields("_verticalSpeed", _verticalSpeed);
  fields("_verticalSpeedCurve", _verticalSpeedCurve);
  // Must stay above zero because Step divides by it.
  fields("_curvCycleLengt", _curvCycleLengt).Above(0);
  fields("_curvCoef", _curvCoef);
}

void DragonFlight::Step(Rigidbody2D& body, float deltaTime) {
  // The part beyond a full cycle is kept, so the wave does not slip: with a cycle of 2, a timer of
  // 1.95 and a frame of 0.1 give 2.05, then 0.05 and a phase of 0.025.
  _curCycleTimer += deltaTime;
  if (_curCycleTimer >= _curvCycleLengt) _curCycleTimer -= _curvCycleLengt;  // once: a long frame may pass 1
  const float phase = _curCycleTimer / _curvCycleLengt;
  // Forward speed is constant; only the vertical part follows the curve, scaled by both the
  // vertical speed and `_curvCoef`.
  body.SetVelocity({_horizontalSpeed, _verticalSpeed * _verticalSpeedCurve.Evaluate(phase) * _curvCoef});
  const glm::vec2 velocity = body.Velocity();
  const float length = std::hypot(velocity.x, velocity.y);
  // A body at rest has no direction, and the test avoids dividing by zero. The zero vector then
  // gives a tilt of 0, the same as level flight.
  _velocityVector = length > 0 ? velocity / length : glm::vec2(0, 0);
  // Level flight keeps the body level; climbing lifts the nose, sinking lowers it. The body is turned there by
  // the next step: a write to its transform or angle would put it back where it was last drawn.
  const float tilt = 90 - std::acos(_velocityVector.y) * kDegrees;
  // Turns the remaining angle into the speed that covers it in one physics step. A velocity of 1,
  // 1 has a unit y of 0.707, an acos of 45 degrees and so a tilt of 45; from a rotation of 40 with
  // a step of 0.02 s that is 250 degrees a second.
  body.SetAngularVelocity((tilt - body.Rotation()) / Time::FixedDeltaTime());
}

void MagicDragon::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  _flight.Describe(fields);
  fields("_hitSound", _hitSound).Optional();
  fields("_dragonPortal", _dragonPortal);
}

void MagicDragon::Start() {
  _rigidBody = GetComponent<Rigidbody2D>();
  _audioSource = GetComponent<AudioSource>();
  Ref<MagicDragon> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_lifeTime, [self] {
    if (self) self->Stop();
  });
}

void MagicDragon::Update() {
  _lifeTimer += Time::DeltaTime();
  // Steering ends with the lifetime; otherwise the next step would overwrite the zero velocity
  // that Stop sets.
  if (_lifeTimer >= _lifeTime || !_rigidBody) return;
  _flight.Step(*_rigidBody, Time::DeltaTime());
}

void AnciantDragon::Describe(Fields& fields) {
  Component::Describe(fields);
  _flight.Describe(fields);
}

void AnciantDragon::Start() { _rigidBody = GetComponent<Rigidbody2D>(); }

void AnciantDragon::Update() {
  // Has no time limit of its own: it steers for as long as the object updates and has a body.
  if (_rigidBody) _flight.Step(*_rigidBody, Time::DeltaTime());
}

// Plays the exit in stages, all counted from the stop: the portal opens at once, the sprite
// vanishes at 0.4 s, the portal starts to hide at 1.5 s, and the object goes 2 s after that, at
// 3.5 s. Each callback tests the Ref, as the dragon may be gone sooner.
void MagicDragon::Stop() {
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
  if (_dragonPortal) _dragonPortal->SetActive(true);
  Ref<MagicDragon> self(this);
  CoroutinesHolder& holder = CoroutinesHolder::Instance();
  holder.AfterSeconds(kSpriteGoes, [self] {
    if (!self) return;
    if (auto* look = self->GetComponent<SpriteRenderer>()) look->SetEnabled(false);
  });
  holder.AfterSeconds(kPortalCloses, [self] {
    if (!self) return;
    if (self->_dragonPortal)
      if (auto* animator = self->_dragonPortal->GetComponent<Animator>()) animator->Play("Hide");
    Destroy(self->GetGameObject(), kPortalGone);
  });
}

void MagicDragon::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (SpellTargets::OnMonsterLayer(object)) {
    if (Monster* monster = object.GetComponent<Monster>(); monster && !monster->IsDead) {
      // With the spell gone the monster takes no hit from here, though the sound still plays.
      if (Scroll) Scroll->Hit(*monster);
      SpellTargets::PlayOnce(_audioSource.Get(), _hitSound.Get());
    }
    // Shakes for anything on a monster layer, dead monsters included.
    GameplayCamera::Shake();
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
    SpellTargets::PlayOnce(_audioSource.Get(), _hitSound.Get());
  }
}

void MagicPortal::Start() {
  Ref<MagicPortal> self(this);
  CoroutinesHolder::Instance().AfterSeconds(0.3f, [self] {
    if (!self) return;
    if (auto* animator = self->GetComponent<Animator>()) animator->Play("Hide");
  });
  // Counted from the start, not from the hiding, which leaves the animation about 1.7 s to play.
  Destroy(GetGameObject(), 2);
}

}  // namespace korvath
