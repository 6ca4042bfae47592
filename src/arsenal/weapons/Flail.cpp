/*
 * Swings the flail when its hero dashes and deals damage when its head meets a monster. These are
 * two separate paths: the Dashed event only starts the animation, while Attack, called by the
 * head, shakes the camera, plays the sound and applies the current row's damage. Both do nothing
 * while the flail is inactive.
 */
#include "arsenal/weapons/Flail.h"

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

KORVATH_COMPONENT(Flail);

namespace {
constexpr float kGrowth = 1.09f;  // the head per level
}

void Flail::LevelParameters::Describe(Fields& fields) { fields("_damage", _damage).AtLeast(0); }

void Flail::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_animator", _animator);
  fields("_flailHead", _flailHead);
}

void Flail::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  // Dashed is a static event shared by the whole class, so the handler has to compare the sender
  // with Owner() before it swings.
  CharacterController::Dashed.Add(this, &Flail::CharacterControllerOnDashed);
}

void Flail::Start() {
  Weapon::Start();
  Level().Changed.Add(this, &Flail::LevelOnChanged);
  _audioSource = GetComponent<AudioSource>();
}

void Flail::OnDestroy() {
  Weapon::OnDestroy();
  Level().Changed.Remove(this, &Flail::LevelOnChanged);
  CharacterController::Dashed.Remove(this, &Flail::CharacterControllerOnDashed);
}

void Flail::CharacterControllerOnDashed(CharacterController& hero) {
  if (IsActive().Value() && Owner() && &hero == Owner() && _animator) _animator->Play("Attack", true);
}

void Flail::Use() {
  GameplayCamera::Shake();
  PlaySound(_audioSource.Get());
}

void Flail::Attack(Monster* monster) {
  if (!IsActive().Value()) return;
  // Runs before the monster check, so a null monster still gives the shake and the sound and loses
  // only the damage.
  Use();
  if (!monster || Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster->ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

// Scales the current size, so growth compounds: two changes while active give 1.09 * 1.09, about
// 1.19 times the starting size. The new level is not read, so a jump of several levels in one
// change counts as one step.
void Flail::LevelOnChanged(int /*currentLevel*/) {
  // A flail that is not held keeps its size.
  if (IsActive().Value() && _flailHead)
    _flailHead->GetTransform().SetLocalScale(_flailHead->GetTransform().LocalScale() * kGrowth);
}

}  // namespace korvath
