/*
 * Drives the hop as a cycle in FixedUpdate: brace for PushTime, Jump, count the flight in
 * JumpTime, then rest until the grounded timer runs out and bracing starts again. The collision
 * callbacks close the flight by calling Grounded, or end the cycle through Death. Pooled copies
 * enter through AppearFromPull and leave through ReturnToPull when their drawn life is over, and a
 * dead one is restored on its next launch.
 */
#include "enemies/animals/SheepScript.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/BloodManagerScript.h"
#include "enemies/deaths/Tumble.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(SheepScript);

namespace {
constexpr float kLandAfter = 0.2f;  // seconds of flight before a contact counts as a landing
constexpr float kGiftBoxLife = 10;  // seconds a gift box hops before it goes
constexpr glm::vec2 kDefaultCenterOfMass{0, 0.66f};
constexpr int kBlood = 30;
}  // namespace

void SheepScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("VertForce", VertForce).AtLeast(0);
  fields("JumpTime", JumpTime);
  // The cycle flags are loaded as well, so a template chooses where in the hop it begins; with
  // _jumping, _pushing and isGrounded all false, FixedUpdate starts no hop by itself.
  fields("_jumping", _jumping);
  fields("_pushing", _pushing);
  fields("PushTime", PushTime).AtLeast(0);
  fields("isGrounded", isGrounded);
  // The rest is drawn between 1 and this value, so the minimum of 1 keeps that range in order.
  fields("GroundedTimeout", GroundedTimeout).AtLeast(1);
  fields("IsJumping", IsJumping);
  fields("JumpSound", _jumpSound).Optional();
  fields("SheepSound", _sheepSound).Optional();
  fields("Flash", _flash).Optional();
  fields("_isGiftBox", _isGiftBox);
  fields("_whiteParticles", _whiteParticles).Optional();
  fields("_maxLifeTime", _maxLifeTime);
  fields("_fatalityObj", _fatalityObj).Optional();
  fields("_centerOfMass", _centerOfMass);
}

void SheepScript::Setup() {
  _audioSource = GetComponent<AudioSource>();
  if (_flash) {
    _flashAnim = _flash->GetComponent<Animator>();
    if (_flashAnim) _flashAnim->Play("Flash", true);
  }
  _anim = GetComponent<Animator>();
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) {
    // Remembered so that AppearFromPull can undo the gravity and rotation changes Tumble makes on
    // death.
    _gravityScale = _rigidbody->GravityScale();
    _freezeRotation = _rigidbody->FreezeRotation();
  }
  _boxCollider = GetComponent<BoxCollider2D>();
}

void SheepScript::Start() {
  Setup();
  if (_isGiftBox) Destroy(GetGameObject(), kGiftBoxLife);
  Play(_sheepSound.Get());
  // A y of exactly 0 counts as not authored, and the default then replaces x too.
  if (_centerOfMass.y == 0) _centerOfMass = kDefaultCenterOfMass;
  if (_rigidbody) _rigidbody->SetCenterOfMass(_centerOfMass);
}

void SheepScript::FixedUpdate() {
  const float step = Time::DeltaTime();
  if (IsJumping) {
    if (_pushing) {
      // Held still on every bracing step, so the jump force acts on a body at rest.
      if (_rigidbody) _rigidbody->SetVelocity({0, 0});
      CurPushTime += step;
      if (_anim) _anim->SetBool("Pushing", true);
      // A PushTime of 0 jumps on the first bracing step.
      if (CurPushTime >= PushTime) {
        _pushing = false;
        CurPushTime = 0;
        if (_anim) _anim->SetBool("Pushing", false);
        Jump();
      }
    }
    // Jump does not reset JumpTime; Grounded does, so it measures flight since the last landing.
    if (_jumping) JumpTime += step;
    if (isGrounded) {
      _groundedTimer -= step;
      if (_groundedTimer <= 0 && !IsDead) {
        // Bracing itself begins on the next step, since the _pushing branch above has already been
        // passed.
        _pushing = true;
        isGrounded = false;
      }
    }
  }
  // A _maxLifeTime of 0 or less switches the life clock off, so such an animal never parks itself.
  // _lifeTime is drawn in AppearFromPull.
  if (_maxLifeTime > 0) {
    _lifeTimer += step;
    if (_lifeTimer > _lifeTime) ReturnToPull();
  }
}

void SheepScript::Push() {
  if (!IsDead) _pushing = true;
}

void SheepScript::Jump() {
  // A brace begun before death can still run out, so the check is repeated here.
  if (IsDead) return;
  if (_anim) _anim->SetBool("Pushing", false);
  _jumping = true;
  isGrounded = false;
  _groundedTimer = 0;
  if (_rigidbody) _rigidbody->AddForce({0, VertForce});
  Play(_jumpSound.Get());
}

void SheepScript::Grounded() {
  if (IsDead) return;
  _jumping = false;
  JumpTime = 0;
  isGrounded = true;
  _groundedTimer = Random::Range(1.0f, GroundedTimeout);
}

void SheepScript::OnCollisionEnter2D(const Collision2D& collision) {
  for (const ContactPoint2D& contact : collision.contacts) {
    if (collision.layer == Layer::Hero) continue;
    // Contacts with any sideways part are skipped; just straight vertical ones can kill or land.
    if (contact.normal.x != 0) continue;
    // A normal pointing down means the other body is on top.
    if (contact.normal.y < 0 && (collision.layer == Layer::Monster || collision.layer == Layer::MonsterAlt))
      Death();
    else if (contact.normal.y > 0 && JumpTime > kLandAfter)
      Grounded();
  }
}

// Catches a landing that OnCollisionEnter2D met too early: a touch at 0.1 s of flight is ignored
// there, but if it lasts, it counts here once JumpTime passes 0.2. Grounded then zeroes JumpTime,
// so later steps return at once and the rest timer is not redrawn.
void SheepScript::OnCollisionStay2D(const Collision2D& collision) {
  if (collision.layer != Layer::Ground || JumpTime <= kLandAfter) return;
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.y > 0) Grounded();
}

void SheepScript::Death() {
  // Several contacts may report the same crush; the flag lets the first one through.
  if (IsDead) return;
  const glm::vec3 position = GetTransform().Position();
  if (!GameController::IsNoBlood) {
    BloodManagerScript::BloodSpawn(kBlood, position);
    if (_fatalityObj) _fatalityObj->SetActive(true);
  } else if (_whiteParticles) {
    _whiteParticles->Play();
  }
  if (_flashAnim) _flashAnim->Play("Flash", true);
  IsDead = true;
  // Thrown to either side at random, and upwards with a force from 200 to 300.
  Tumble(_rigidbody.Get(), _boxCollider.Get(), -400, 400, 200, 300);
}

void SheepScript::AppearFromPull() {
  // ReturnToPull zeroes the timer, so any other value means the ring came round to a rabbit still
  // out; its old motion is stopped before the new launch.
  if (_lifeTimer != 0) {
    _lifeTimer = 0;
    if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  }
  _lifeTime = Random::Range(0.1f, _maxLifeTime);
  // Start may not have run yet on a fresh copy. Setup has to come before the revival and the
  // launch, as both need the body.
  if (!_rigidbody) Setup();
  // A rabbit squashed on an earlier outing comes back alive: it hops again and stands on the ground.
  if (IsDead) {
    IsDead = false;
    if (_boxCollider) _boxCollider->SetIsTrigger(false);
    if (_rigidbody) {
      _rigidbody->SetRotation(0);
      _rigidbody->SetAngularVelocity(0);
      _rigidbody->SetFreezeRotation(_freezeRotation);
      _rigidbody->SetGravityScale(_gravityScale);
    }
    if (_fatalityObj) _fatalityObj->SetActive(false);
  }
  // With a VertForce of 100 the push is -50 to 50 sideways and 100 to 200 up.
  if (_rigidbody)
    _rigidbody->AddForce({Random::Range(-0.5f * VertForce, 0.5f * VertForce), Random::Range(VertForce, 2 * VertForce)});
  if (_whiteParticles) _whiteParticles->Play();
}

void SheepScript::ReturnToPull() {
  _lifeTimer = 0;
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  GetGameObject().SetActive(false);
}

void SheepScript::Play(const AudioClip* clip) {
  if (!clip || !_audioSource || GameData::Settings::IsSoundsTurnedOff()) return;
  _audioSource->PlayOneShot(const_cast<AudioClip&>(*clip));
}

}  // namespace korvath
