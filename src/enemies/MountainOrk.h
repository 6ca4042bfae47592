#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class AudioClip;
class AudioSource;
class BoxCollider2D;
class GameObject;
class ParticleSystem;
class Rigidbody2D;

/// The orc of the Downhill slopes: it slides on the snow behind a trail of powder, leaps now and then, crushes
/// the hero when it comes down on him and dies at the first touch otherwise: run into by the hero, hit by ice or
/// the cable car, or thrown off a collapsing ice tower. Dead, it touches nothing.
class MountainOrk final : public Component {
 public:
  /// Death by the hero.
  void Death();
  /// Death against ice or the cable car, and in the abyss.
  void IceCollisionDeath();
  /// Thrown off an ice tower that falls: pushed and spun, still solid.
  void TowerDeath();
  bool IsDead() const { return _isDead; }
  /// For ice and the cable car: an orc in this contact dies against them. Whether the contact was an orc's.
  static bool HitByIce(const Collision2D& collision);

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void OnCollisionExit2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Contact(const Collision2D& collision);
  void Jump();
  void StartJumpTimer();
  void SetTrail(bool on);
  bool Die(const Ref<AudioClip>& sound, int torqueLimit);

  Ref<BoxCollider2D> _collider;
  Ref<Rigidbody2D> _rigidBody;
  Ref<ParticleSystem> _snowTrailParticles;
  bool _isSnowTrailOn = false;
  glm::vec2 _centerOfMass{0, 0};
  float _jumpCooldown = 0;
  glm::vec2 _jumpForce{0, 0};
  RoutineHandle _jumpTimer;
  bool _isDead = false;
  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<AudioClip> _IceCollisionHitSound;
  bool _jumpReady = false;
  Ref<GameObject> _bigEyes;
};

}  // namespace korvath
