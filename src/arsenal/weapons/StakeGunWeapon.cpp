/*
 * Fires stakes in timed volleys. Use fires the first stake itself and puts two more on timers,
 * each of which comes back to Shot. Two routine handles hold the pending shots, and StopVolley
 * cancels both when a new volley starts, when the hero dashes and when the weapon is destroyed.
 */
#include "arsenal/weapons/StakeGunWeapon.h"

#include "arsenal/projectiles/StakeProjectile.h"
#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(StakeGunWeapon);

namespace {
constexpr float kSecondShot = 0.15f;
constexpr float kThirdShot = 0.3f;
}  // namespace

void StakeGunWeapon::LevelParameters::Describe(Fields& fields) { fields("_damage", _damage).AtLeast(0); }

void StakeGunWeapon::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_stake", _stake);
  fields("_projectileForce", _projectileForce);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_projectileOffset", _projectileOffset);
  fields("_audioSource", _audioSource).Optional();
  fields("_animator", _animator).Optional();
}

void StakeGunWeapon::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  // The event belongs to the class and not to one hero, so the handler has to compare the hero it
  // is given with the owner.
  CharacterController::Dashed.Add(this, &StakeGunWeapon::OwnerOnDashed);
}

void StakeGunWeapon::OnDestroy() {
  Weapon::OnDestroy();
  CharacterController::Dashed.Remove(this, &StakeGunWeapon::OwnerOnDashed);
  StopVolley();
}

void StakeGunWeapon::Use() {
  CharacterController* owner = Owner();
  if (!owner || owner->StopShooting) return;
  // Drops the shots still waiting from the last volley, so that two volleys don't overlap. From
  // here stakes fly at 0, 0.15 and 0.3 s.
  StopVolley();
  Shot();
  Ref<StakeGunWeapon> self(this);
  // Runs after Use has returned, so the weapon is reached through a Ref that is tested first.
  CoroutinesHolder::AfterSeconds(_repeatShotPointer1, kSecondShot, [self] {
    if (self) self->Shot();
  });
  CoroutinesHolder::AfterSeconds(_repeatShotPointer2, kThirdShot, [self] {
    if (self) self->Shot();
  });
}

void StakeGunWeapon::Shot() {
  CharacterController* owner = Owner();
  // The later shots arrive from timers, when the checks made in Use may be out of date, so owner
  // and level are tested again here.
  if (!owner || !_stake || Row() < 0) return;
  StakeProjectile& stake = Instantiate(*_stake, owner->GetTransform().Position() + _projectileOffset);
  stake.GetTransform().SetRotation(0);
  // The row is looked up for each stake: if the level rises from 1 to 2 after the first shot, that
  // stake had row 0 and the next two take row 1.
  stake.ChangeDamage(_levelParameters.at(static_cast<size_t>(Row()))._damage);
  stake.Shot(_projectileForce);
  stake.SetSource(&owner->GetGameObject());
  if (_animator) _animator->Play("Use", true);
  PlaySound(_audioSource.Get());
}

void StakeGunWeapon::OwnerOnDashed(CharacterController& hero) {
  if (Owner() && &hero == Owner()) StopVolley();
}

void StakeGunWeapon::StopVolley() {
  CoroutinesHolder::Stop(_repeatShotPointer1);
  CoroutinesHolder::Stop(_repeatShotPointer2);
}

}  // namespace korvath
