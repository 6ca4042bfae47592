/*
 * Fires cannonballs from the hero's position and counts those still in the air. Use compares the
 * count with the limit in the current level's row, spawns a ball and raises the count, and
 * RestoreProjectile lowers it again. The two calls have to pair up, or the cannon stays at its
 * limit and stops firing. Each ball receives the hero, the row's blast offsets and this weapon.
 */
#include "arsenal/weapons/CannonWeapon.h"

#include "arsenal/projectiles/Cannonball.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(CannonWeapon);

namespace {
const glm::vec3 kInFront{0, 0, -0.1f};
constexpr int kMuzzleParticles = 20;
}  // namespace

void CannonWeapon::LevelParameters::Describe(Fields& fields) {
  fields("_explosionTimeOffsets", _explosionTimeOffsets);
  // A limit of 0 would make Use return on each call, since the count starts at 0.
  fields("_maxProjectiles", _maxProjectiles).AtLeast(1);
}

void CannonWeapon::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_cannonball", _cannonball);
  fields("_offset", _offset);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_audioSource", _audioSource).Optional();
  fields("_animator", _animator).Optional();
  fields("_particles", _particles).Optional();
}

void CannonWeapon::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting || Row() < 0 || !_cannonball) return;
  // With a limit of 2 and two balls out, 2 >= 2 refuses the shot until RestoreProjectile brings
  // the count to 1.
  if (_curProjectiles >= _levelParameters.at(static_cast<size_t>(Row()))._maxProjectiles) return;
  Spawn(*_cannonball, kInFront);
  if (_animator) _animator->Play("Use", true);
  if (_particles) {
    if (!_particles->GetGameObject().ActiveSelf()) _particles->GetGameObject().SetActive(true);
    _particles->Emit(kMuzzleParticles);
  }
  ++_curProjectiles;
  PlaySound(_audioSource.Get());
}

Cannonball* CannonWeapon::Spawn(const Cannonball& ballTemplate, glm::vec3 zOffset) {
  CharacterController* owner = Owner();
  Cannonball& ball = Instantiate(ballTemplate, owner->GetTransform().Position() + _offset + zOffset);
  ball.GetTransform().SetRotation(0);
  ball.SetupExplosion(*owner, _levelParameters.at(static_cast<size_t>(Row()))._explosionTimeOffsets, *this);
  return &ball;
}

void CannonWeapon::RestoreProjectile() {
  // The floor at 0 stops a surplus call from making the count negative, which would let more balls
  // fly than the row allows.
  if (_curProjectiles > 0) --_curProjectiles;
}

}  // namespace korvath
