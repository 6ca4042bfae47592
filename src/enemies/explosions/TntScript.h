#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class Collider2D;
class Explosion;
class GameObject;
class Monster;
class Rigidbody2D;
class Transform;
struct Collision2D;

/// The TNT barrel. The first touch of the hero or an orc, or a hit of a hero's weapon, arms it: it flashes, hops
/// on every landing and blows up when its fuse runs out, leaving an explosion that hurts whoever stands in it
/// and sets off the barrels beside it. A blast trigger or a "Detonate" message blows it up at once. A barrel may
/// ride on a kamikaze orc, whose own countdown sets it off.
class TntScript : public Component {
 public:
  /// Raised once by each barrel that detonates, with the barrel.
  static inline Event<TntScript&> Destroyed;

  float VertForce = 0;
  float BumpVertForce = 0;
  float BumpHorizForce = 0;
  bool IsJumping = true;
  float DetonateTimeout = 1;
  /// The orc that carries this barrel, if any: the barrel ignores every contact with it.
  Ref<Monster> Kamikaze;
  Ref<GameObject> Flash;

  /// Arms the barrel (ignored when armed already).
  void Trig();
  /// Blows the barrel up now, once.
  void Detonate();
  bool IsArmed() const { return _isDetonate; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameVisible() override;
  void OnBecameInvisible() override;

  void Contact(const Collision2D& collision);
  void Bump();
  void Jump();
  void Grounded();
  void Play(const AudioClip* clip);

  Ref<AudioClip> _jumpSound;
  Ref<AudioClip> _hitSound;
  Ref<Explosion> _explosion;
  Ref<Transform> LcTransform;
  Ref<AudioSource> _audiosource;
  Ref<Rigidbody2D> _rigidbody;
  Ref<Animator> _animFlash;
  Ref<CharacterController> _player;
  bool _isGrounded = false;
  bool _isBlast = false;
  bool _isDetonate = false;
  bool _isVisible = false;
  bool _toDestroy = false;
  RoutineHandle _fuse;
};

}  // namespace korvath
