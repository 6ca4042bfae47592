#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <glm/vec2.hpp>

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
struct Collision2D;

/// A small hopping animal with the orcs' rhythm: it braces, jumps, lands and rests. One component plays three
/// parts, set by its template: the rabbits a rabbit-helmet kill releases from the pool, which live for a drawn
/// time and go back; a sheep standing in the road; and a gift box that leaves by itself 10 s after it starts. A
/// monster coming down on it kills it; the hero never does.
class SheepScript final : public Component {
 public:
  float VertForce = 0;
  float JumpTime = 0;
  float PushTime = 0;
  float CurPushTime = 0;
  bool isGrounded = false;
  float GroundedTimeout = 1;
  bool IsJumping = true;
  bool IsDead = false;

  /// The pool has just activated and placed the copy: launch it for a newly drawn life.
  void AppearFromPull();
  /// Parks the copy: still and inactive.
  void ReturnToPull();
  void Death();
  /// Starts bracing (ignored when dead).
  void Push();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;

  void Setup();
  void Jump();
  void Grounded();
  void Play(const AudioClip* clip);

  bool _jumping = false;
  bool _pushing = false;
  float _groundedTimer = 0;
  bool _isGiftBox = false;
  float _maxLifeTime = 0;
  float _lifeTimer = 0;
  float _lifeTime = 0;
  glm::vec2 _centerOfMass{0, 0};
  Ref<AudioClip> _jumpSound;
  Ref<AudioClip> _sheepSound;
  Ref<GameObject> _flash;
  Ref<ParticleSystem> _whiteParticles;
  Ref<GameObject> _fatalityObj;

  // The body as authored, for a rabbit that comes back from a death.
  float _gravityScale = 3;
  bool _freezeRotation = true;

  Ref<Animator> _anim;
  Ref<Animator> _flashAnim;
  Ref<Rigidbody2D> _rigidbody;
  Ref<BoxCollider2D> _boxCollider;
  Ref<AudioSource> _audioSource;
};

}  // namespace korvath
