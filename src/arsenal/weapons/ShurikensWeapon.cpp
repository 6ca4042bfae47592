/*
 * Throws the current level's whole row of projectiles in one burst from the hero's position. Use
 * picks the row and passes it to FireSpread with the force and offset lists, which all levels
 * share, then plays the sound. Drop builds on the base drop to leave more debris.
 */
#include "arsenal/weapons/ShurikensWeapon.h"

#include "arsenal/projectiles/ProjectileSpread.h"
#include "arsenal/projectiles/Shuriken.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ShurikensWeapon);

namespace {
constexpr int kDebrisPieces = 3;
}

void ShurikensWeapon::LevelParameters::Describe(Fields& fields) { fields("_projectiles", _projectiles); }

void ShurikensWeapon::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_forces", _forces).NotEmpty();
  fields("_projectilesOffsets", _projectilesOffsets).NotEmpty();
  fields("_audioSource", _audioSource).Optional();
}

void ShurikensWeapon::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting || Row() < 0) return;
  // Level 1 reads entry 0. The guard above turns away level 0, whose index of -1 would become a
  // huge size_t and make at() throw.
  const LevelParameters& row = _levelParameters.at(static_cast<size_t>(Row()));
  FireSpread(row.Projectiles(), _forces, _projectilesOffsets, owner->GetTransform().Position(), owner->GetGameObject(),
             [] {});
  PlaySound(_audioSource.Get());
}

void ShurikensWeapon::Drop(glm::vec3 position) {
  // Only the debris adds up: the base call also hides both looks, which the later passes merely
  // repeat.
  for (int i = 0; i < kDebrisPieces; ++i) Weapon::Drop(position);
}

}  // namespace korvath
