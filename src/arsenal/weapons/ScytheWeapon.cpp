/*
 * Swings at each attack its hero performs and leaves a slash behind. Use does the shake,
 * animation, slash and sound but deals no damage. Damage comes through Attack, which the blade's
 * trigger and the slash call independently, so a monster touched by both is sent damage twice.
 */
#include "arsenal/weapons/ScytheWeapon.h"

#include "arsenal/weapons/ScytheSlash.h"
#include "enemies/Monster.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(ScytheWeapon);

namespace {
constexpr float kGrowth = 1.08f;  // the blade per level
}

void ScytheWeapon::LevelParameters::Describe(Fields& fields) { fields("_damage", _damage).AtLeast(0); }

void ScytheWeapon::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_animator", _animator);
  fields("_scaledObj", _scaledObj);
  fields("_slash", _slash);
  fields("_slashOffset", _slashOffset);
}

void ScytheWeapon::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  // Subscribes to this hero's own event, so the handler can ignore who sent it.
  owner.PerformedAttack.Add(this, &ScytheWeapon::OwnerOnPerformedAttack);
}

void ScytheWeapon::Start() {
  Weapon::Start();
  Level().Changed.Add(this, &ScytheWeapon::LevelOnChanged);
  _audioSource = GetComponent<AudioSource>();
}

void ScytheWeapon::OnDestroy() {
  Weapon::OnDestroy();
  Level().Changed.Remove(this, &ScytheWeapon::LevelOnChanged);
  // Owner() may already give null here, and the event goes with the hero.
  if (CharacterController* owner = Owner()) owner->PerformedAttack.Remove(this, &ScytheWeapon::OwnerOnPerformedAttack);
}

// The monster is ignored on purpose of the design here: contact with the blade or the slash
// decides who is hurt.
void ScytheWeapon::OwnerOnPerformedAttack(CharacterController& /*hero*/, Monster* /*monster*/) {
  if (IsActive().Value()) Use();
}

void ScytheWeapon::Use() {
  GameplayCamera::Shake();
  if (_animator) _animator->Play("Attack", true);
  if (_slash) {
    ScytheSlash& slash = Instantiate(*_slash, GetTransform().Position() + _slashOffset);
    slash.GetTransform().SetRotation(0);
    // The slash needs the scythe to report its hits to and the level to set its size.
    slash.Initialize(*this, Level().Value());
  }
  PlaySound(_audioSource.Get());
}

void ScytheWeapon::Attack(Monster* monster) {
  // No shake or sound at this point, since the swing has already made them; several hits in one
  // swing stay quiet.
  if (!IsActive().Value() || !monster || Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster->ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

void ScytheWeapon::LevelOnChanged(int /*currentLevel*/) {
  // Compounds with each change, unlike the slash's straight growth: two changes give 1.08 * 1.08,
  // about 1.17 times the starting size.
  if (_scaledObj) _scaledObj->GetTransform().SetLocalScale(_scaledObj->GetTransform().LocalScale() * kGrowth);
}

}  // namespace korvath
