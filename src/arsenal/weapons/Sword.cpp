/*
 * Turns the hero's attack event into a direct hit and, at higher levels, a short-lived trigger
 * area around it. OwnerOnPerformedAttack swings, damages the monster struck and remembers it in
 * _attackTarget, then may switch the collider on. While the collider is on, OnTriggerEnter2D
 * damages the monsters that enter, passing over the remembered one once. Both routes end in
 * Damage, which reads the level's row.
 */
#include "arsenal/weapons/Sword.h"

#include "arsenal/weapons/MeleeHitArea.h"
#include "core/CoroutinesHolder.h"
#include "enemies/Monster.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(Sword);

namespace {
constexpr float kGrowth = 1.12f;  // the blade and the swipe per level
}

void Sword::LevelParameters::Describe(Fields& fields) {
  fields("_damage", _damage).AtLeast(0);
  fields("_animationName", _animationName).NotEmpty();
  fields("_swipeDuration", _swipeDuration).AtLeast(0);
}

void Sword::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_animator", _animator);
  fields("_collider", _collider);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_sword", _sword);
}

void Sword::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  owner.PerformedAttack.Add(this, &Sword::OwnerOnPerformedAttack);
}

void Sword::Start() {
  Weapon::Start();
  // Added after the base Start has set the initial level, so that first write doesn't enlarge the
  // blade.
  Level().Changed.Add(this, &Sword::LevelOnChanged);
  _audioSource = GetComponent<AudioSource>();
  // The trigger stays off between swings; otherwise monsters would be cut just by coming near.
  if (_collider) _collider->SetEnabled(false);
}

void Sword::OnDestroy() {
  Weapon::OnDestroy();
  Level().Changed.Remove(this, &Sword::LevelOnChanged);
  if (CharacterController* owner = Owner()) owner->PerformedAttack.Remove(this, &Sword::OwnerOnPerformedAttack);
  CoroutinesHolder::Stop(_swipeStopper);
}

// Only the show: shake, animation and sound. The damage is dealt by OwnerOnPerformedAttack and
// OnTriggerEnter2D.
void Sword::Use() {
  GameplayCamera::Shake();
  if (_animator && Row() >= 0) _animator->Play(_levelParameters.at(static_cast<size_t>(Row()))._animationName, true);
  PlaySound(_audioSource.Get());
}

void Sword::OwnerOnPerformedAttack(CharacterController& /*hero*/, Monster* monster) {
  if (!IsActive().Value()) return;
  Use();
  if (monster) Damage(*monster);
  // Must be set before the swipe opens, because the trigger compares whoever enters with it.
  _attackTarget = monster;
  // A level above 1 also means a row of at least 1, so the index can't be negative here.
  if (Level().Value() > 1) ActivateSwipe(_levelParameters.at(static_cast<size_t>(Row()))._swipeDuration);
}

void Sword::ActivateSwipe(float time) {
  if (!_collider) return;
  _collider->SetEnabled(true);
  Ref<CircleCollider2D> collider = _collider;
  CoroutinesHolder::AfterSeconds(_swipeStopper, time, [collider] {
    if (collider) collider->SetEnabled(false);
  });
}

void Sword::OnTriggerEnter2D(Collider2D& other) {
  Monster* monster = MeleeHitArea(other);
  if (!monster) return;
  // Without this the monster already hit would take the damage twice from one swing. The mark is
  // cleared on the first match, so a second entry by the same monster does count.
  if (monster == _attackTarget.Get()) {
    _attackTarget = nullptr;  // it was struck directly a moment ago
    return;
  }
  Damage(*monster);
}

void Sword::Damage(Monster& monster) {
  if (Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster.ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

void Sword::LevelOnChanged(int /*currentLevel*/) {
  // The growth compounds on the current size: two level changes give 1.12 * 1.12, about 1.25 times
  // the starting scale, and the same for the radius below.
  if (_sword) _sword->GetTransform().SetLocalScale(_sword->GetTransform().LocalScale() * kGrowth);
  if (_collider) _collider->SetRadius(_collider->Radius() * kGrowth);
}

}  // namespace korvath
