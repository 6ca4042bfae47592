#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Explosion;
class ParticleSystem;
class Rigidbody2D;
class Rockets;
class SpriteRenderer;

/// A rocket: pushed at launch, it thrusts for `_flyTime` with its nose along its flight and blows up on the
/// first monster, barrel or blast it touches, at the end of its lifetime, or when it leaves the screen; its trail
/// fades out for 2 s after. A rocket whose launcher or hero is gone makes no blast.
class RocketProjectile final : public Component {
 public:
  Ref<korvath::Rockets> Weapon;

  void Detonate();
  bool IsDetonated() const { return _isDetonated; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  glm::vec2 _force{0, 0};
  glm::vec2 _startForce{0, 0};
  float _lifeTime = 3;
  float _flyTime = 0.5f;
  float _lifeTimer = 0;
  Ref<Rigidbody2D> _rigidBody;
  Ref<Explosion> _explosion;
  glm::vec3 _detonationOffset{0, 0, 0};
  glm::vec2 _velocityVector{0, 0};
  Ref<ParticleSystem> _particles;
  bool _isDetonated = false;
  Ref<SpriteRenderer> _rocketSprite;
};

/// On a renderer of a rocket: when that renderer leaves every camera's view, the rocket blows up.
class ProjectileDestroyer final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnBecameInvisible() override;

  Ref<RocketProjectile> _projectile;
};

}  // namespace korvath
