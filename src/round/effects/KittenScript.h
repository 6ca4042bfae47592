#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class CharacterController;
class ParticleSystem;
class Rigidbody2D;
struct Collision2D;

/// A kitten out of a chest, hopping after the hero: it stands a moment after each landing, then jumps towards
/// him, higher when it is far below him, again in mid-air when it falls behind, and off walls. It does no harm
/// and counts for nothing; it dies in a fall, and goes when its hero does.
class KittenScript final : public Component {
 public:
  float JumpVertForce = 0;
  float JumpHorizForce = 0;
  float PushTime = 0;
  bool IsDead = false;
  bool IsJumping = true;
  float JumpTime = 0;

  void Jump();
  void Death();
  void FallDeath();
  void Teleporting();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameVisible() override;
  void Land();
  void Die(float torque);

  Ref<CharacterController> Player;
  float _curJumpHorizForce = 0;
  float _curJumpVertForce = 0;
  bool _jumping = false;
  bool _pushing = false;
  float _curPushTime = 0;
  bool isGrounded = false;
  bool Drop = false;
  float _prevY = 0;
  int _jumpsCount = 0;
  bool _wallJump = false;
  Ref<AudioClip> JumpSound;
  Ref<ParticleSystem> WhiteBloodParticles;
  Ref<Animator> _anim;
  Ref<Rigidbody2D> _rigidbody;
  Ref<BoxCollider2D> _boxCollider;
  Ref<AudioSource> _audioSource;
};

}  // namespace korvath
