/*
 * Drives a downhill orc from physics callbacks: ground contact keeps the snow trail on and
 * triggers a leap once the timer has made one ready, while hero contact kills either the hero or
 * the orc, depending on the contact normal. The trail flag doubles as the "on the snow" state that
 * Update reads to hold the sliding speed. Death, IceCollisionDeath and TowerDeath all pass through
 * Die, which runs once per orc and stops the timer.
 */
#include "enemies/MountainOrk.h"

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(MountainOrk);

namespace {
constexpr float kSlideSpeed = 10;  // on the snow it slides no faster than this, and falls at least this fast
}  // namespace

void MountainOrk::Describe(Fields& fields) {
  fields("_collider", _collider);
  fields("_rigidBody", _rigidBody);
  fields("_snowTrailParticles", _snowTrailParticles).Optional();
  fields("_centerOfMass", _centerOfMass);
  fields("_jumpCooldown", _jumpCooldown).AtLeast(0);
  fields("_jumpForce", _jumpForce);
  fields("_hitSound", _hitSound).Optional();
  fields("_IceCollisionHitSound", _IceCollisionHitSound).Optional();
  fields("_bigEyes", _bigEyes).Optional();
}

// True for whatever sits on the MonsterAlt layer, even if it carries no MountainOrk; only a
// MountainOrk is killed.
bool MountainOrk::HitByIce(const Collision2D& collision) {
  if (collision.layer != Layer::MonsterAlt || !collision.gameObject) return false;
  if (auto* orc = collision.gameObject->GetComponent<MountainOrk>()) orc->IceCollisionDeath();
  return true;
}

void MountainOrk::Start() {
  // With a cooldown of 0 the timer is not armed here, so ground contact makes no leap until
  // landing on the hero has called Jump.
  if (_jumpCooldown != 0) StartJumpTimer();
  _audioSource = GetComponent<AudioSource>();
}

void MountainOrk::OnDestroy() { CoroutinesHolder::Stop(_jumpTimer); }

void MountainOrk::StartJumpTimer() {
  // The callback holds a Ref and tests it, since the orc may be gone by the time the delay ends.
  Ref<MountainOrk> self(this);
  CoroutinesHolder::AfterSeconds(_jumpTimer, _jumpCooldown, [self] {
    if (self) self->_jumpReady = true;
  });
}

void MountainOrk::Update() {
  if (!_rigidBody || !_isSnowTrailOn) return;
  glm::vec2 v = _rigidBody->Velocity();
  // On the snow, (14, -3) becomes (10, -10), while (14, -25) becomes (10, -25): a faster fall is
  // kept, and an upward speed is left alone.
  if (v.x > kSlideSpeed) v.x = kSlideSpeed;
  if (v.y < 0 && v.y > -kSlideSpeed) v.y = -kSlideSpeed;
  if (v != _rigidBody->Velocity()) _rigidBody->SetVelocity(v);
}

void MountainOrk::SetTrail(bool on) {
  _isSnowTrailOn = on;
  if (!_snowTrailParticles) return;
  if (on)
    _snowTrailParticles->Play();
  else
    _snowTrailParticles->Stop();
}

void MountainOrk::OnCollisionEnter2D(const Collision2D& collision) { Contact(collision); }
void MountainOrk::OnCollisionStay2D(const Collision2D& collision) { Contact(collision); }

void MountainOrk::Contact(const Collision2D& collision) {
  if (_isDead) return;  // a dead orc tumbles on and harms no one
  if (collision.layer == Layer::Ground) {
    if (_jumpReady) Jump();
    if (!_isSnowTrailOn) SetTrail(true);
    return;
  }
  if (collision.layer != Layer::Hero || !collision.gameObject) return;
  auto* hero = collision.gameObject->GetComponent<CharacterController>();
  if (!hero) return;
  for (const ContactPoint2D& contact : collision.contacts) {
    // An upward normal is taken as the orc coming down on the hero: he dies and the orc bounces
    // off. With another normal the orc dies, and the hero is spared only while dashing.
    if (contact.normal.y > 0) {
      hero->DeathAbove();
      Jump();
      continue;
    }
    if (!hero->IsDashing) hero->DownhillKill();
    Death();
    return;
  }
}

void MountainOrk::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.layer == Layer::Ground && _isSnowTrailOn) SetTrail(false);
}

void MountainOrk::OnTriggerEnter2D(Collider2D& other) {
  if (!_isDead && other.GetGameObject().Layer() == Layer::Abyss) IceCollisionDeath();
}

void MountainOrk::Jump() {
  SetTrail(false);
  if (_rigidBody) {
    // Clearing the vertical speed first gives each leap the same push, whatever the fall before
    // it; the horizontal speed carries on.
    _rigidBody->SetVelocity({_rigidBody->Velocity().x, 0});
    _rigidBody->AddForce(_jumpForce);
  }
  StartJumpTimer();
  _jumpReady = false;
}

// What every death shares: once only, no more leaps, a free spin about the authored centre of mass.
bool MountainOrk::Die(const Ref<AudioClip>& sound, int torqueLimit) {
  if (_isDead) return false;
  _isDead = true;
  CoroutinesHolder::Stop(_jumpTimer);
  if (sound && _audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*sound);
  if (_rigidBody) {
    _rigidBody->SetCenterOfMass(_centerOfMass);
    _rigidBody->SetFreezeRotation(false);
    _rigidBody->AddTorque(static_cast<float>(Random::Range(-50, torqueLimit)));
  }
  if (_bigEyes) _bigEyes->SetActive(true);
  return true;
}

void MountainOrk::Death() {
  // A repeated death stops here, so an orc thrown from a tower, already dead but still solid,
  // keeps its collider solid.
  if (!Die(_hitSound, -500)) return;
  if (_collider) _collider->SetIsTrigger(true);
}

void MountainOrk::IceCollisionDeath() {
  if (!Die(_IceCollisionHitSound, -500)) return;
  if (_collider) _collider->SetIsTrigger(true);
}

void MountainOrk::TowerDeath() {
  if (_isDead) return;
  if (_rigidBody) {
    // The body has to be enabled and non-kinematic before Die, because a kinematic body does not
    // respond to the torque and force that follow.
    _rigidBody->SetEnabled(true);
    _rigidBody->SetIsKinematic(false);
  }
  // The empty clip makes this death silent.
  Die({}, -300);
  if (_rigidBody)
    _rigidBody->AddForce({static_cast<float>(Random::Range(100, 300)), static_cast<float>(Random::Range(100, 300))});
}

}  // namespace korvath
