#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class CharacterController;
class GameObject;
class ParticleSystem;

/// A cable car over the slope that no dash breaks: it kills a hero who runs into it, and its wide trigger makes
/// the hero cry out first when he is about to. A standing cabin may carry a locked chest on a chain.
class Funicular final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnCollisionStay2D(const Collision2D& collision) override;
  void Contact(const Collision2D& collision);
  void Hit(CharacterController& hero);
  bool WillHit(const CharacterController& hero) const;

  Ref<Animator> _animator;
  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<ParticleSystem> _snowParticles;
  float _hitCooldown = 1;
  bool _isHitCooldown = false;
  bool _isMoving = false;
  Ref<GameObject> _spawn;
  Ref<GameObject> _chestChain;
  Ref<GameObject> _chestSpawnPoint;
  Ref<GameObject> _chestPref;
};

}  // namespace korvath
