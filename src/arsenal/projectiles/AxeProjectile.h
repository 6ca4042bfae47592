#pragma once
#include <functional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;
class CharacterController;
class Rigidbody2D;

/// A thrown axe: pushed forward and spinning, it flies out until it is `_attackDistance` ahead of the hero or
/// is overtaken by him, hangs a moment, then homes back with growing speed and vanishes at the hero. It hurts
/// every monster it passes and bounces off shields and barrels. An axe whose hero is gone vanishes harmlessly.
class AxeProjectile final : public Component {
 public:
  using DestroyedCallback = std::function<void(AxeProjectile&)>;

  float VertForce = 600;  // the push along the world x axis, whatever the name says
  Ref<AudioClip> HitSound;
  float Damage = 1;
  float Acceleration = 20;

  void Initialize(CharacterController& character, DestroyedCallback onDestroyed);
  bool IsGoingForward() const { return _goF; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Bounce();
  void TurnBackAfter(float seconds);
  void PlayHitSound();

  Ref<AudioSource> _audioSource;
  Ref<Rigidbody2D> _rigidbody;
  float _dashTime = 1;
  float _speed = 5;
  float _startRotation = 0;
  bool _goF = true;
  float _attackDistance = 8;
  Ref<CharacterController> _character;
  DestroyedCallback _onDestroyedCallback;
  bool _initialized = false;
};

}  // namespace korvath
