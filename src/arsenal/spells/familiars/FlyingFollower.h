#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class AudioClip;
class AudioSource;
class CharacterController;
class FollowerProjectile;
class Monster;
class Scroll;
class Transform;

/// A spell's familiar: a small creature that flies in a chain behind the hero (the first after him, each next
/// after the one before) and shoots at monsters. A regular shot comes at most once a `_shotCooldown`, and only
/// when the hero has dashed since the last one. Once `_ultimateCooldown` has run up, the next hit that does not
/// kill starts a volley. In Downhill it stops for good. With its spell gone, its hits hurt nobody.
class FlyingFollower : public Component {
 public:
  Transform* CachedTransform() const { return _transform.Get(); }

  virtual void Initialize(CharacterController& owner, Scroll& scroll, int followerIndex);
  virtual void Shot(bool repeat, bool ultimate);
  virtual void Ultimate();
  /// A live monster one of its shots reached.
  virtual void Attack(Monster& monster);
  void CharacterControllerOnDashed(CharacterController& hero);

  bool Stopped() const { return _stopped; }
  Transform* Followed() const { return _targetTransform.Get(); }
  Scroll* Spell() const { return _scroll.Get(); }
  void Describe(Fields& fields) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  /// Caches the transform and finds the audio source; the start without the shot timer.
  void StartFlying();
  void StartShotTimer();
  void PlayShotSound() const;

  Ref<CharacterController> _owner;
  Ref<Transform> _transform;
  Ref<Transform> _targetTransform;
  Ref<Scroll> _scroll;
  float _distDelta = 0.5f;
  glm::vec3 _chainOffset{-1, 1.2f, 0};
  float _accelTime = 0;
  float _followSpeed = 3;
  float _vertSpeed = 3;
  float _hightDelta = 0.5f;
  float _acceleration = 40;
  float _curSpeed = 0;
  float _targetSpeed = 0;
  float _curVertSpeed = 0;
  float _targetVertSpeed = 0;
  float _newX = 0;
  float _newY = 0;
  Ref<FollowerProjectile> _projectilePref;
  float _shotCooldown = 1;
  float _ultimateCooldown = 10;
  float _curUltimateTimer = 0;
  int _ultimateShotsNum = 5;
  float _ultimateShotCooldown = 0.15f;
  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _shotSound;
  Ref<AudioClip> _hitSound;
  float _maxSpeed = 20;
  RoutineHandle _shotTimer;
  int _followerIndex = 0;
  bool _stopped = true;

 private:
  bool _listening = false;
};

/// A familiar's shot: it remembers its familiar, goes after `_lifeTime`, and hands the live monsters it reaches
/// to the familiar. A shot that shall fly pushes itself with `_force` when it is made.
class FollowerProjectile : public Component {
 public:
  virtual void Initialize(FlyingFollower& follower, bool isUltimate);
  virtual void Attack(Monster& monster);
  void Describe(Fields& fields) override;

 protected:
  /// Pushes the shot once with `_force`, its vertical part raised by `lift`.
  void Push(float lift = 0);
  void OnTriggerEnter2D(Collider2D& other) override;

  float _lifeTime = 2;
  Ref<FlyingFollower> _follower;
  glm::vec2 _force{600, 0};
};

/// A shot that flies and is spent on its first monster; a volley's shots spread up or down.
class SpentShot : public FollowerProjectile {
 public:
  void Initialize(FlyingFollower& follower, bool isUltimate) override;
  void Attack(Monster& monster) override;

 protected:
  bool _spreadInVolley = true;
};

}  // namespace korvath
