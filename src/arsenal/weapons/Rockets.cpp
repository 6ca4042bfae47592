/*
 * Launches the current row's rocket from the hero's position and counts those in flight. Use
 * raises the count, RestoreProjectile lowers it, and a missing restore would keep a slot taken.
 * Damage goes through Attack, apart from the launch.
 */
#include "arsenal/weapons/Rockets.h"

#include "arsenal/projectiles/RocketProjectile.h"
#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Rockets);

void Rockets::LevelParameters::Describe(Fields& fields) {
  fields("_rocket", _rocket);
  fields("_damage", _damage).AtLeast(0);
  fields("_maxProjectiles", _maxProjectiles).AtLeast(1);
}

void Rockets::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_projectileOffset", _projectileOffset);
  fields("_levelParameters", _levelParameters).NotEmpty();
}

void Rockets::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting || Row() < 0) return;
  const LevelParameters& row = _levelParameters.at(static_cast<size_t>(Row()));
  // Both tests come before the spawn, so the count rises only for a rocket that was really made.
  if (_curProjectiles >= row._maxProjectiles || !row._rocket) return;
  RocketProjectile& rocket = Instantiate(*row._rocket, owner->GetTransform().Position() + _projectileOffset);
  rocket.Weapon = this;
  ++_curProjectiles;
}

void Rockets::Attack(Monster* monster) {
  CharacterController* owner = Owner();
  // The row is read at the moment of the hit, so a rocket launched before a level change deals the
  // new level's damage.
  if (!IsActive().Value() || !monster || !owner || Row() < 0) return;
  monster->ReceiveDamage(&owner->GetGameObject(), WeaponType::Rockets,
                         static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

void Rockets::RestoreProjectile() {
  // Stops at 0, as a negative count would allow extra rockets.
  if (_curProjectiles > 0) --_curProjectiles;
}

}  // namespace korvath
