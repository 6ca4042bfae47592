/*
 * Drives a follower that hops on contact with the ground, runs to catch up with its owner and
 * dashes when it lags far. The collision callbacks feed Touch, which turns contacts into Grounded
 * or Jump and notes a wall; Update turns the distance to the owner into speed and writes the
 * body's velocity. The two sides meet in flags such as _jumping, _isDashing and _wallClimbing.
 */
#include "arsenal/followers/JumpingFollower.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

namespace korvath {

namespace {
constexpr float kAirborneDelay = 0.2f;  // a hop leaves the ground this long after its push
constexpr float kBalloonBoost = 0.6f;
}  // namespace

void JumpingFollower::Describe(Fields& fields) {
  TeleportingFollower::Describe(fields);
  fields("_jumpForce", _jumpForce);
  fields("_maxSpeed", _maxSpeed).Above(0);
  fields("_acceleration", _acceleration).Above(0);
  fields("_pushTime", _pushTime).AtLeast(0);
  fields("_dashAccelTime", _dashAccelTime).AtLeast(0);
  fields("_dashSpeedBase", _dashSpeedBase).AtLeast(0);
  fields("_dashAcceleration", _dashAcceleration).AtLeast(0);
  fields("_dashDeceleration", _dashDeceleration).Above(0);
  fields("_dashCruiseTime", _dashCruiseTime).AtLeast(0);
  fields("_speedDeceleration", _speedDeceleration).AtLeast(0);
  fields("_dashSound", _dashSound).Optional();
  fields("_dashDist", _dashDist).AtLeast(0);
  fields("_followDist", _followDist).AtLeast(0);
  fields("_grounded", _grounded);
  fields("_jumping", _jumping);
  fields("_pushing", _pushing);
}

void JumpingFollower::Awake() {
  TeleportingFollower::Awake();
  _rigidBody = GetComponent<Rigidbody2D>();
  _animator = GetComponent<korvath::Animator>();
}

void JumpingFollower::OnDestroy() {
  TeleportingFollower::OnDestroy();
  CoroutinesHolder::Stop(_pushTimer);
}

void JumpingFollower::Teleportation() {
  TeleportingFollower::Teleportation();
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
}

void JumpingFollower::Update() {
  TeleportingFollower::Update();
  CharacterController* owner = Owner();
  // The base update may just have teleported and stopped the follower, so the stop is tested after
  // it. Run and DashStep use the owner and the body without checks of their own and count on this
  // line.
  if (IsStopped() || !owner || !_rigidBody) return;
  Run(Time::DeltaTime());
  if (_isDashing) DashStep();
  const glm::vec2 velocity = _rigidBody->Velocity();
  // On a wall the dash or run speed is spent upwards. Off it, DashStep has already set a dash's
  // velocity, and a follower that isn't in a hop gets none here, so its run speed builds up but
  // shows only once it jumps.
  if (_wallClimbing)
    _rigidBody->SetVelocity({velocity.x, _isDashing ? _dashSpeed : _horizontalSpeed});
  else if (_jumping && !_isDashing)
    _rigidBody->SetVelocity({_horizontalSpeed, velocity.y});
}

void JumpingFollower::Run(float dt) {
  const float fx = GetTransform().Position().x;
  const float hx = Owner()->GetTransform().Position().x;
  if (fx < hx - _followDist) {
    // With the default distances of 1.5 and 3 and the hero at x 20, the run starts left of 18.5
    // and a dash left of 15.5.
    if (!_isDashing && hx - _followDist - fx > _dashDist) StartDash();
    // The cap is tested before the step, so the speed can end slightly above _maxSpeed: 9.9 plus
    // 30 * 0.02 gives 10.5.
    if (_horizontalSpeed < _maxSpeed) _horizontalSpeed += _acceleration * dt;
  } else if (_horizontalSpeed > 0) {
    _horizontalSpeed = std::max(0.0f, _horizontalSpeed - _acceleration * _speedDeceleration * dt);
  }
}

void JumpingFollower::DashStep() {
  const float step = Time::FixedDeltaTime();
  // With the default values and a step of 0.02, the first step lifts the speed from 12 to 14, it
  // holds there up to 0.08, and from 0.10 on it falls by 6 a step: 8, 2, then -4, which ends the
  // dash.
  _curDashTime += step;
  if (_curDashTime < _dashAccelTime)
    _dashSpeed += _dashAcceleration * step;
  else if (_curDashTime > _dashCruiseTime)
    _dashSpeed -= _dashDeceleration * step;
  _rigidBody->SetVelocity({_dashSpeed, 0});
  if (_dashSpeed > 0) return;
  _isDashing = false;
  _curDashTime = 0;
  // Gives back the vertical speed saved by StartDash, since the dash steps write zero there.
  _rigidBody->SetVelocity({0, _prevVertSpeed});
  _dashSpeed = 0;
}

void JumpingFollower::StartDash() {
  _curDashTime = 0;
  if (_dashSound && !GameData::Settings::IsSoundsTurnedOff())
    if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*_dashSound);
  _isDashing = true;
  _prevVertSpeed = _rigidBody->Velocity().y;
  _dashSpeed = _dashSpeedBase;
  PlayState("Pushing");
  // A balloon boost not yet used in a hop is lost to the dash.
  _isBaloonJump = false;
}

void JumpingFollower::PlayState(const char* state) {
  if (_animator) _animator->Play(state);
}

void JumpingFollower::Grounded() {
  _grounded = true;
  _jumping = false;
  // While this is set Touch doesn't hop. The stay callbacks go on calling Touch, so the hop comes
  // with the first contact after the timer clears it.
  _pushing = true;
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
  PlayState("Pushing");
  Ref<JumpingFollower> self(this);
  CoroutinesHolder::AfterSeconds(_pushTimer, _pushTime, [self] {
    if (self) self->_pushing = false;
  });
}

void JumpingFollower::Jump() {
  if (_isDashing || !_rigidBody) return;
  PlayState("Idle");
  _rigidBody->AddForce(_jumpForce);
  if (_isBaloonJump) {
    // With the default upward force of 600 the balloon adds 360, 960 in all.
    _rigidBody->AddForce(_jumpForce * kBalloonBoost);
    _isBaloonJump = false;
  }
  // Blocks a second hop at once, while _grounded stays true for the short delay below. Contacts
  // that linger just after the push are thus not taken for a new landing.
  _jumping = true;
  Ref<JumpingFollower> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kAirborneDelay, [self] {
    if (self) self->_grounded = false;
  });
}

void JumpingFollower::Touch(const Collision2D& collision) {
  for (const ContactPoint2D& contact : collision.contacts) {
    const bool ground = collision.layer == Layer::Ground;
    // Ground counts only with a normal that points straight up, so a slope starts no hop; for a
    // balloon any upward part is enough.
    if ((ground && contact.normal.x == 0 && contact.normal.y > 0) ||
        (collision.layer == Layer::Balloon && contact.normal.y > 0)) {
      if (collision.layer == Layer::Balloon) _isBaloonJump = true;
      if (!_grounded)
        Grounded();
      else if (!_pushing && !_jumping)
        Jump();
    }
    // A normal that points left belongs to a wall on the right, in the way of the run.
    if (contact.normal.x < 0 && ground) _wallClimbing = true;
  }
}

void JumpingFollower::OnCollisionEnter2D(const Collision2D& collision) { Touch(collision); }
void JumpingFollower::OnCollisionStay2D(const Collision2D& collision) { Touch(collision); }

void JumpingFollower::OnCollisionExit2D(const Collision2D& collision) {
  // Leaving one ground collider clears the flag even if a wall still touches; the next stay
  // callback then sets it again.
  if (collision.layer == Layer::Ground) _wallClimbing = false;
}

}  // namespace korvath
