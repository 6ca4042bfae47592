/*
 * Spawns spears at the hero and deals damage on their behalf. Use and CloseAttack each pick a
 * template from the current level's row and a starting offset, and both go through Throw, which
 * makes the common checks and creates the spear. OwnerOnBumpEnds leads to CloseAttack. Attack is
 * the separate entry point that wounds a monster.
 */
#include "arsenal/weapons/ThrowingSpears.h"

#include "arsenal/projectiles/ThrowingSpearProjectile.h"
#include "enemies/Monster.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ThrowingSpears);

void ThrowingSpears::LevelParameters::Describe(Fields& fields) {
  fields("ProjectileTemplate", ProjectileTemplate);
  fields("AltProjectileTemplate", AltProjectileTemplate);
  fields("Damage", Damage).AtLeast(0);
}

void ThrowingSpears::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_projectileOffset", _projectileOffset);
  fields("_levelParameters", _levelParameters).NotEmpty();
}

void ThrowingSpears::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  owner.OnBumpEnds.Add(this, &ThrowingSpears::OwnerOnBumpEnds);
  // Keeps the hero whose event was joined, so that OnDestroy leaves that same event.
  _subscribed = &owner;
}

void ThrowingSpears::Start() {
  Weapon::Start();
  _audioSource = GetComponent<AudioSource>();
}

void ThrowingSpears::OnDestroy() {
  Weapon::OnDestroy();
  if (_subscribed) _subscribed->OnBumpEnds.Remove(this, &ThrowingSpears::OwnerOnBumpEnds);
}

void ThrowingSpears::OwnerOnBumpEnds() {
  if (IsActive().Value()) CloseAttack();
}

void ThrowingSpears::Use() {
  if (Row() < 0) return;
  Throw(_levelParameters.at(static_cast<size_t>(Row())).ProjectileTemplate.Get(), _projectileOffset);
}

void ThrowingSpears::CloseAttack() {
  if (Row() < 0) return;
  // The zero offset starts this spear exactly at the hero's position, while Use shifts its own by
  // _projectileOffset.
  Throw(_levelParameters.at(static_cast<size_t>(Row())).AltProjectileTemplate.Get(), {0, 0, 0});
}

void ThrowingSpears::Throw(ThrowingSpearProjectile* spearTemplate, glm::vec3 offset) {
  CharacterController* owner = Owner();
  // A level row without a template for this kind of throw ends here too, with no spear and no
  // sound.
  if (!owner || owner->StopShooting || !IsActive().Value() || !spearTemplate) return;
  ThrowingSpearProjectile& spear = Instantiate(*spearTemplate, owner->GetTransform().Position() + offset);
  // Gives the spear the weapon it came from, whose Attack holds the damage rule.
  spear.SpearsWeapon = this;
  PlaySound(_audioSource.Get());
}

void ThrowingSpears::Attack(Monster* monster) {
  CharacterController* owner = Owner();
  // Held state and level are read at the moment of the hit: a spear thrown at level 1 that wounds
  // after a rise to level 2 deals the damage of row 1, and one that lands after the weapon is put
  // away deals none.
  if (!IsActive().Value() || !monster || !owner || Row() < 0) return;
  monster->ReceiveDamage(&owner->GetGameObject(), Type(),
                         static_cast<float>(_levelParameters.at(static_cast<size_t>(Row())).Damage));
}

}  // namespace korvath
