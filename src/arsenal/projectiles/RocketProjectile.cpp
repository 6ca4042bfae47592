/*
 * Flies a rocket from launch to blast on a single clock, _lifeTimer, which Update advances.
 * Contact with a target, the end of the lifetime and loss of view lead to Detonate, where
 * _isDetonated lets just the first call through. The object outlives its blast while the trail
 * fades, so Update still runs in that time and tests the flag before it steers, thrusts or
 * detonates.
 */
#include "arsenal/projectiles/RocketProjectile.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "arsenal/weapons/Rockets.h"
#include "core/Layers.h"
#include "enemies/explosions/Explosion.h"
#include "level/DayNightSpritesController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(RocketProjectile);
KORVATH_COMPONENT(ProjectileDestroyer);

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kTrailFades = 2;
}  // namespace

void RocketProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_force", _force);
  fields("_startForce", _startForce);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_flyTime", _flyTime).AtLeast(0);
  fields("_explosion", _explosion);
  fields("_detonationOffset", _detonationOffset);
  fields("_particles", _particles).Optional();
  fields("_rocketSprite", _rocketSprite).Optional();
}

void RocketProjectile::Awake() { _rigidBody = GetComponent<Rigidbody2D>(); }

void RocketProjectile::Start() {
  if (_rigidBody) _rigidBody->AddForce(_startForce);
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void RocketProjectile::Update() {
  if (_rigidBody && !_isDetonated) {
    const glm::vec2 velocity = _rigidBody->Velocity();
    // A body at rest has no direction and normalizing it would divide by zero, so it gets a zero
    // vector, which also yields angle 0 below.
    _velocityVector = glm::length(velocity) > 0 ? glm::normalize(velocity) : glm::vec2(0);
    // Nose along the flight: level flight turns it by nothing.
    GetTransform().SetLocalRotation(-(std::acos(_velocityVector.y) * kDegreesPerRadian - 90));
  }
  _lifeTimer += Time::DeltaTime();
  // With the default times the rocket thrusts during its first 0.5 s and blows up once past 3 s; a
  // _flyTime of 0 means no thrust at all.
  if (_lifeTimer < _flyTime && _rigidBody && !_isDetonated) _rigidBody->AddForce(_force);
  if (_lifeTimer > _lifeTime && !_isDetonated) Detonate();
}

void RocketProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (_isDetonated) return;
  const int layer = other.GetGameObject().Layer();
  if (layer == Layer::Monster || layer == Layer::MonsterAlt || layer == Layer::Barrel || layer == Layer::Blast)
    Detonate();
}

void RocketProjectile::Detonate() {
  if (_isDetonated) return;
  // Set before anything else, so that a further contact, such as one with its own blast, cannot
  // make a second explosion or restore the projectile twice.
  _isDetonated = true;
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (_rigidBody) {
    _rigidBody->SetVelocity({0, 0});
    _rigidBody->SetIsKinematic(true);
  }
  if (_rocketSprite) _rocketSprite->SetEnabled(false);
  CharacterController* hero = Weapon ? Weapon->Owner() : nullptr;
  if (hero && _explosion) {
    Explosion& blast = Instantiate(*_explosion, GetTransform().Position() + _detonationOffset);
    blast.GetTransform().SetRotation(0);
    blast.SetSource(&hero->GetGameObject());
  }
  // Done outside the hero check above, so the launcher gets its projectile back even when no blast
  // was made.
  if (Weapon) Weapon->RestoreProjectile();
  if (_particles) _particles->Stop();
  Destroy(GetGameObject(), kTrailFades);
}

void ProjectileDestroyer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_projectile", _projectile);
}

void ProjectileDestroyer::OnBecameInvisible() {
  if (_projectile) _projectile->Detonate();
}

}  // namespace korvath
