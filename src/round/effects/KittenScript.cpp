/*
 * Runs a kitten's hop cycle as a small state machine over _jumping and _pushing. Jump applies the
 * force and starts the flight; the enter and stay callbacks note a landing or a wall in flags, and
 * FixedUpdate turns a landing into a pause of PushTime, after which it calls Jump again. Leaving a
 * wall calls Jump directly. Both kinds of death go through Die, whose IsDead flag stops
 * FixedUpdate from driving the body.
 */
#include "round/effects/KittenScript.h"

#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/BloodManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(KittenScript);

namespace {
constexpr float kBehind = 2;        // units behind the hero at which it leaps forward
constexpr float kBelow = 3;         // units below him at which it jumps higher
constexpr float kFarBelow = 5;      // ... and higher still
constexpr int kMostAirJumps = 6;    // jumps between two landings
constexpr float kLandAfter = 0.2f;  // seconds of flight before a contact counts as a landing
constexpr float kDropAfter = 0.3f;
constexpr float kSink = 0.2f;       // units under the take-off height at which it jumps again in the air
constexpr float kWallAbove = 0.3f;  // a side contact this far above its feet is a wall
constexpr int kBlood = 30;
}  // namespace

void KittenScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("JumpVertForce", JumpVertForce).AtLeast(0);
  fields("JumpHorizForce", JumpHorizForce).AtLeast(0);
  fields("PushTime", PushTime).AtLeast(0);
  fields("_jumping", _jumping);
  fields("IsJumping", IsJumping);
  fields("JumpSound", JumpSound).Optional();
  fields("WhiteBloodParticles", WhiteBloodParticles).Optional();
  fields.Message("Jump", &KittenScript::Jump);
  fields.Message("Death", &KittenScript::Death);
  fields.Message("Teleporting", &KittenScript::Teleporting);
}

void KittenScript::Start() {
  _anim = GetComponent<Animator>();
  _rigidbody = GetComponent<Rigidbody2D>();
  _boxCollider = GetComponent<BoxCollider2D>();
  _audioSource = GetComponent<AudioSource>();
  Player = GameController::PlayerCharacter();
  _curJumpHorizForce = JumpHorizForce;
  _curJumpVertForce = JumpVertForce;
  // Out of the chest it springs up at once: the first jump starts its cycle.
  if (_jumping) Jump();
}

void KittenScript::Jump() {
  if (!Player) {
    Destroy(GetGameObject());
    return;
  }
  if (_anim) {
    _anim->SetBool("Pushing", false);
    _anim->SetBool("Jumping", true);
  }
  Drop = false;
  _jumping = true;
  isGrounded = false;
  const glm::vec3 me = GetTransform().Position();
  const glm::vec3 hero = Player->GetTransform().Position();
  // More than 2 units behind the hero it leaps forward at full force; nearer or ahead it hops on
  // the spot at half the upward force.
  if (me.x < hero.x - kBehind) {
    _curJumpHorizForce = JumpHorizForce;
  } else {
    _curJumpHorizForce = 0;
    _curJumpVertForce = JumpVertForce * 0.5f;
  }
  // These checks come after the half force and override it: 4 units below the hero gives 1.3 times
  // the force, 6 units gives twice.
  if (me.y < hero.y - kBelow) _curJumpVertForce = JumpVertForce * 1.3f;
  if (me.y < hero.y - kFarBelow) _curJumpVertForce = JumpVertForce * 2;
  if (_rigidbody) _rigidbody->AddForce({_curJumpHorizForce, _curJumpVertForce});
  if (JumpSound && _audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*JumpSound);
  // Reset after use, so a stronger value set by Teleporting cannot carry over into the next jump.
  _curJumpVertForce = JumpVertForce;
  // The take-off height, from which FixedUpdate measures how far the kitten has sunk.
  _prevY = me.y;
  ++_jumpsCount;
}

void KittenScript::FixedUpdate() {
  if (!Player) {
    Destroy(GetGameObject());
    return;
  }
  if (IsDead || !IsJumping || !_rigidbody) return;
  const float step = Time::DeltaTime();
  if (_pushing) {
    // Zeroed at every step of the pause, so that nothing moves the kitten until PushTime is up.
    _rigidbody->SetVelocity({0, 0});
    _curPushTime += step;
    if (_curPushTime >= PushTime) {
      _pushing = false;
      _curPushTime = 0;
      if (_anim) _anim->SetBool("Pushing", false);
      Jump();
    }
  }
  // Jump sets _jumping, so the step that ends the pause goes straight on into the flight part
  // below.
  if (!_jumping) return;
  JumpTime += step;
  const glm::vec3 me = GetTransform().Position();
  const glm::vec3 hero = Player->GetTransform().Position();
  // Once past the hero it loses its sideways speed but keeps the vertical one, and so comes down
  // where it is.
  if (hero.x < me.x) _rigidbody->SetVelocity({0, _rigidbody->Velocity().y});
  // The take-off counts as a jump too, so with a limit of 6 this adds at most five in the air
  // before Land clears the count. Each one moves _prevY down, so the next needs a further drop of
  // 0.2.
  if (me.y < _prevY - kSink && me.x < hero.x - kBehind && _jumpsCount < kMostAirJumps) {
    _rigidbody->SetVelocity({0, 0});
    Jump();
  }
  // Drop makes this happen once per jump. It is also where a collider switched off by Teleporting
  // comes back, when the kitten starts to fall.
  if (!Drop && JumpTime > kDropAfter && _rigidbody->Velocity().y < 0) {
    Drop = true;
    if (_boxCollider && !_boxCollider->Enabled()) _boxCollider->SetEnabled(true);
  }
  if (isGrounded) {
    // Jump does not reset this, so the time runs on through mid-air jumps. Back at 0, it keeps
    // ground contacts from calling Land again during the pause and the first 0.2 seconds of the
    // next flight.
    JumpTime = 0;
    _jumping = false;
    _pushing = true;
    if (_anim) {
      _anim->SetBool("Pushing", true);
      _anim->SetBool("Jumping", false);
    }
  }
}

void KittenScript::Land() {
  isGrounded = true;
  _jumpsCount = 0;
}

void KittenScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer == Layer::Hero) return;
  // Only a level surface counts here: the normal must point straight up. The flight time rules out
  // the ground it has just left.
  for (const ContactPoint2D& contact : collision.contacts)
    if (contact.normal.x == 0 && contact.normal.y > 0 && JumpTime > kLandAfter) Land();
}

void KittenScript::OnCollisionStay2D(const Collision2D& collision) {
  if (collision.layer != Layer::Ground) return;
  const float feet = GetTransform().Position().y;
  const bool bridge = collision.gameObject && collision.gameObject->Name() == "Bridge";
  for (const ContactPoint2D& contact : collision.contacts) {
    // Sloped ground counts as well, since any upward part of the normal is enough.
    if (contact.normal.y > 0 && JumpTime > kLandAfter) Land();
    // A normal towards negative x is a face ahead of the kitten, and the height test leaves out
    // low edges. This only arms the jump; OnCollisionExit2D makes it.
    if (contact.normal.x < 0 && contact.point.y > feet + kWallAbove && !bridge) _wallJump = true;
  }
}

void KittenScript::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.layer != Layer::Ground || IsDead || !_wallJump) return;
  // Cleared before the jump, so one wall gives one jump until a new contact arms it again.
  _wallJump = false;
  Jump();
}

void KittenScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Name() != "FallTrigger") return;
  FallDeath();
  ExtentionMethods::SinkInto(GetTransform(), other.GetTransform());
}

// Rotation is unlocked first, or the torque could not turn the body. As a trigger the collider no
// longer blocks, so the body drops through the ground.
void KittenScript::Die(float torque) {
  if (_rigidbody) {
    _rigidbody->SetFreezeRotation(false);
    _rigidbody->SetGravityScale(3);
  }
  IsDead = true;
  if (_rigidbody) _rigidbody->AddTorque(torque);
  if (_boxCollider) _boxCollider->SetIsTrigger(true);
}

void KittenScript::FallDeath() {
  Die(static_cast<float>(Random::Range(0, 200)));
  if (WhiteBloodParticles) WhiteBloodParticles->Play();
}

void KittenScript::Death() {
  // A repeated call does nothing, so the throw and the blood come once.
  if (IsDead) return;
  if (_anim) _anim->SetBool("Pushing", false);
  // The flight speed is cleared so that the random force below alone decides the throw.
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  Die(static_cast<float>(Random::Range(-700, 700)));
  if (_rigidbody) _rigidbody->AddForce({static_cast<float>(Random::Range(-600, 600)), 200});
  if (GameController::IsNoBlood) {
    if (WhiteBloodParticles) WhiteBloodParticles->Play();
  } else {
    BloodManagerScript::BloodSpawn(kBlood, GetTransform().Position());
  }
}

void KittenScript::Teleporting() {
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  _curJumpVertForce = 2 * JumpVertForce;
  Jump();
  // Restarted after Jump, so the collider stays off for at least 0.3 seconds and until the kitten
  // is falling.
  JumpTime = 0;
  if (_boxCollider) _boxCollider->SetEnabled(false);
}

// A dead kitten that comes into view is removed rather than left lying about.
void KittenScript::OnBecameVisible() {
  if (IsDead) Destroy(GetGameObject());
}

}  // namespace korvath
