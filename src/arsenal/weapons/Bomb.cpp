/*
 * Spawns bombs at the hero, thrown or dropped, both through SpawnBomb. Initialize subscribes to
 * the hero's events: an attack throws a bomb while the weapon is active, and a jump allows the
 * next drop. OnDestroy takes the same handlers off again.
 */
#include "arsenal/weapons/Bomb.h"

#include "arsenal/projectiles/BombProjectile.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Bomb);

namespace {
const glm::vec3 kInFront{0, 0, -0.1f};
}

void Bomb::LevelParameters::Describe(Fields& fields) { fields("_explosionTimeOffsets", _explosionTimeOffsets); }

void Bomb::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_throwableBomb", _throwableBomb);
  fields("_droppableBomb", _droppableBomb);
  fields("_offset", _offset);
  fields("_levelParameters", _levelParameters).NotEmpty();
}

void Bomb::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  owner.Jumped.Add(this, &Bomb::OwnerOnJumped);
  owner.PerformedAttack.Add(this, &Bomb::OwnerOnPerformedAttack);
  // Kept so that OnDestroy removes the handlers from the very hero they were added to.
  _subscribed = &owner;
}

void Bomb::OnDestroy() {
  Weapon::OnDestroy();
  if (!_subscribed) return;
  _subscribed->Jumped.Remove(this, &Bomb::OwnerOnJumped);
  _subscribed->PerformedAttack.Remove(this, &Bomb::OwnerOnPerformedAttack);
}

void Bomb::OwnerOnPerformedAttack(CharacterController& /*hero*/, Monster* /*monster*/) {
  if (IsActive().Value()) Use();
}

void Bomb::OwnerOnJumped(CharacterController& /*hero*/) { _isDroppableBombOnCooldown = false; }

void Bomb::Use() {
  if (_throwableBomb) SpawnBomb(*_throwableBomb, kInFront);
}

void Bomb::TryToDrop() {
  if (_isDroppableBombOnCooldown) return;
  // Set before the spawn, so a call spends the drop even if no bomb appears; later calls do
  // nothing until the hero jumps again.
  _isDroppableBombOnCooldown = true;
  if (_droppableBomb) SpawnBomb(*_droppableBomb, {0, 0, 0});
}

BombProjectile* Bomb::SpawnBomb(const BombProjectile& bombTemplate, glm::vec3 zOffset) {
  CharacterController* owner = Owner();
  // A negative Row has no entry in `_levelParameters`, so no bomb is made.
  if (!owner || Row() < 0) return nullptr;
  BombProjectile& bomb = Instantiate(bombTemplate, owner->GetTransform().Position() + _offset + zOffset);
  bomb.GetTransform().SetRotation(0);
  bomb.SetupExplosion(*owner, _levelParameters.at(static_cast<size_t>(Row()))._explosionTimeOffsets);
  return &bomb;
}

}  // namespace korvath
