#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class BoxCollider2D;
class DialogScript;
class GameObject;
class ParticleSystem;
class Rigidbody2D;
class Transform;
struct OrcSpeech;

/// An orc asleep on the road: no fighter, only scenery that answers. The hero's dash bounces off it and throws it
/// into the air; it opens its eyes, opens them wide and screams, and is gone. Thrown into a pit, it drops its coins
/// on the way down.
class SleepingIntroOrk final : public Component {
 public:
  float HitPoints = 1;
  bool IsDead = false;
  int Coins = 0;
  /// The blood drawn by the last `Damage`.
  int BloodNum = 0;
  Ref<DialogScript> Dialog;
  Ref<GameObject> Mouth;
  /// What its lines measure their distance from; set by whoever places it, never by the orc.
  Ref<Transform> LcTransform;
  Ref<DialogScript> NewDialog;

  /// Knocks it for `amount`; at no health left it is thrown up.
  void Damage(float amount);
  void FrontHit();
  void Destr();
  // The orcs' lines, by the same rules as the fighting orcs' (asleep or not: it talks in its sleep).
  void MonsterTaunt();
  void Mockery();
  void KillerMockery();
  void LastCry();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Death();
  void FallDeath();
  void OpenEyes();
  void WhideOpeneyes();
  void PlayWhiteBurst();
  OrcSpeech Speech();

  Ref<GameObject> Flash;
  Ref<ParticleSystem> WhiteBloodParticles;
  Ref<GameObject> ClosedEyes;
  Ref<GameObject> WhideEyes;
  Ref<GameObject> SleepingParticles;
  Ref<AudioClip> Scream;
  float _speechTimer = 0;
  float _speechTimeout = 3;

  Ref<Animator> _animator;
  Ref<Animator> _flashAnimator;
  Ref<Rigidbody2D> _rigidbody;
  Ref<BoxCollider2D> _boxCollider;
  Ref<AudioSource> _audioSource;
};

}  // namespace korvath
