#pragma once
#include <glm/vec2.hpp>

#include "arsenal/followers/TeleportingFollower.h"
#include "core/CoroutinesHolder.h"

namespace korvath {

class Animator;
class Rigidbody2D;

/// A follower that runs and hops along the ground like the hero: it hops whenever it has stood its push time,
/// runs after him when it lags behind his follow distance, dashes when it lags further, and climbs the walls it
/// runs into. A balloon under it sends it up half as high again.
class JumpingFollower : public TeleportingFollower {
 public:
  void Teleportation() override;
  bool IsDashing() const { return _isDashing; }
  bool IsGrounded() const { return _grounded; }
  float HorizontalSpeed() const { return _horizontalSpeed; }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;

 private:
  void Run(float dt);
  void DashStep();
  void StartDash();
  void Grounded();
  void Jump();
  void Touch(const Collision2D& collision);
  void PlayState(const char* state);

  glm::vec2 _jumpForce{0, 600};
  float _maxSpeed = 10;
  float _acceleration = 30;
  float _pushTime = 0.1f;
  float _dashAccelTime = 0.03f;
  float _dashSpeedBase = 12;
  float _dashAcceleration = 100;
  float _dashDeceleration = 300;
  float _dashCruiseTime = 0.09f;
  float _speedDeceleration = 1;
  Ref<AudioClip> _dashSound;
  float _dashDist = 3;
  float _followDist = 1.5f;

  Ref<Rigidbody2D> _rigidBody;
  Ref<korvath::Animator> _animator;
  float _horizontalSpeed = 0;
  bool _isDashing = false;
  float _curDashTime = 0;
  bool _grounded = false;
  bool _jumping = false;
  bool _pushing = false;
  bool _wallClimbing = false;
  RoutineHandle _pushTimer;
  float _dashSpeed = 0;
  float _prevVertSpeed = 0;
  bool _isBaloonJump = false;
};

}  // namespace korvath
