/*
 * Thrusts the lance when its hero dashes and deals damage when its head meets a monster. Use only
 * starts the animation, and the camera shake, sound and damage wait for Attack, which the head
 * calls on contact. A dash that touches no monster therefore brings no shake or sound from here.
 */
#include "arsenal/weapons/Lance.h"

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

KORVATH_COMPONENT(Lance);

namespace {
constexpr float kGrowth = 1.09f;  // the head per level
}

void Lance::LevelParameters::Describe(Fields& fields) { fields("_damage", _damage).AtLeast(0); }

void Lance::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_animator", _animator);
  fields("_lanceHead", _lanceHead);
}

void Lance::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  // A static event reports the dashes of any hero, hence the owner comparison in the handler.
  CharacterController::Dashed.Add(this, &Lance::CharacterControllerOnDashed);
}

void Lance::Start() {
  Weapon::Start();
  Level().Changed.Add(this, &Lance::LevelOnChanged);
  _audioSource = GetComponent<AudioSource>();
}

void Lance::OnDestroy() {
  Weapon::OnDestroy();
  Level().Changed.Remove(this, &Lance::LevelOnChanged);
  CharacterController::Dashed.Remove(this, &Lance::CharacterControllerOnDashed);
}

void Lance::CharacterControllerOnDashed(CharacterController& hero) {
  // Use itself checks that the lance is active, so only the sender is tested here.
  if (Owner() && &hero == Owner()) Use();
}

void Lance::Use() {
  if (IsActive().Value() && _animator) _animator->Play("Attack", true);
}

void Lance::Attack(Monster* monster) {
  if (!IsActive().Value()) return;
  GameplayCamera::Shake();
  PlaySound(_audioSource.Get());
  // Shake and sound have already run; a null monster or a negative row cancels just the damage.
  if (!monster || Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster->ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

void Lance::LevelOnChanged(int /*currentLevel*/) {
  // Multiplies the present scale, even while the lance is inactive: two changes give about 1.19
  // times the starting size.
  if (_lanceHead) _lanceHead->GetTransform().SetLocalScale(_lanceHead->GetTransform().LocalScale() * kGrowth);
}

}  // namespace korvath
