/*
 * Fires the whole row of the hero's current level in one FireSpread call, starting from the hero's
 * position. The row supplies the projectiles, while the forces and offsets are shared by all
 * levels. The animation and the muzzle particles sit in a callback handed to FireSpread, and the
 * sound follows once the call has returned.
 */
#include "arsenal/weapons/Gun.h"

#include "arsenal/projectiles/ProjectileSpread.h"
#include "arsenal/projectiles/ThrowableProjectile.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Gun);

namespace {
constexpr int kMuzzleParticles = 30;  // a burst per bullet
}

void Gun::LevelParameters::Describe(Fields& fields) { fields("_projectiles", _projectiles).NotEmpty(); }

void Gun::Describe(Fields& fields) {
  Weapon::Describe(fields);
  // The type is data and not a constant, so one class can serve more than one gun.
  fields("_weaponType", _weaponType);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_forces", _forces).NotEmpty();
  fields("_projectilesOffsets", _projectilesOffsets).NotEmpty();
  fields("_audioSource", _audioSource).Optional();
  fields("_animator", _animator).Optional();
  fields("_particles", _particles).Optional();
}

void Gun::Use() {
  CharacterController* owner = Owner();
  // A negative row has to stop here: cast to size_t it becomes a huge index and at() throws.
  if (!owner || owner->StopShooting || Row() < 0) return;
  const LevelParameters& row = _levelParameters.at(static_cast<size_t>(Row()));
  FireSpread(row._projectiles, _forces, _projectilesOffsets, owner->GetTransform().Position(), owner->GetGameObject(),
             [this] {
               if (_animator) _animator->Play("Use", true);
               if (_particles) {
                 if (!_particles->GetGameObject().ActiveSelf()) _particles->GetGameObject().SetActive(true);
                 _particles->Emit(kMuzzleParticles);
               }
             });
  // Kept outside the callback, so one Use asks for one sound however many projectiles the row
  // holds.
  PlaySound(_audioSource.Get());
}

}  // namespace korvath
