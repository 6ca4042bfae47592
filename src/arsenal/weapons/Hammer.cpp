/*
 * Strikes once directly and then again through a travelling wave. The hero's PerformedAttack event
 * swings the hammer, damages the monster and spawns a HammerWave that points back here. The wave
 * calls Attack for each monster it enters, which swings and damages again. Both paths take their
 * damage from the current row and do nothing while the hammer is inactive.
 */
#include "arsenal/weapons/Hammer.h"

#include "arsenal/weapons/HammerWave.h"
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

KORVATH_COMPONENT(Hammer);

namespace {
constexpr float kGrowth = 1.08f;      // the head per level
constexpr float kWaveGrowth = 0.05f;  // the wave per level above 1
}  // namespace

void Hammer::LevelParameters::Describe(Fields& fields) { fields("_damage", _damage).AtLeast(0); }

void Hammer::Describe(Fields& fields) {
  Weapon::Describe(fields);
  fields("_levelParameters", _levelParameters).NotEmpty();
  fields("_animator", _animator);
  fields("_hammerHead", _hammerHead);
  fields("_hammerWave", _hammerWave);
}

void Hammer::Initialize(CharacterController& owner) {
  Weapon::Initialize(owner);
  // This event belongs to one hero, so the handler needs no check of the sender.
  owner.PerformedAttack.Add(this, &Hammer::OwnerOnPerformedAttack);
}

void Hammer::Start() {
  Weapon::Start();
  Level().Changed.Add(this, &Hammer::LevelOnChanged);
  _audioSource = GetComponent<AudioSource>();
}

void Hammer::OnDestroy() {
  Weapon::OnDestroy();
  Level().Changed.Remove(this, &Hammer::LevelOnChanged);
  // The event lives inside the hero, so when Owner() gives null there is nothing left to
  // unsubscribe from.
  if (CharacterController* owner = Owner()) owner->PerformedAttack.Remove(this, &Hammer::OwnerOnPerformedAttack);
}

void Hammer::Use() {
  GameplayCamera::Shake();
  if (_animator) _animator->Play("Attack", true);
  PlaySound(_audioSource.Get());
}

void Hammer::OwnerOnPerformedAttack(CharacterController& /*hero*/, Monster* monster) {
  if (!IsActive().Value()) return;
  Use();
  // Without a monster the swing above still happens, but there is neither damage nor a wave.
  if (!monster || Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster->ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
  if (!_hammerWave) return;
  HammerWave& wave = Instantiate(*_hammerWave, GetTransform().Position() + glm::vec3(0, 0, -1));
  wave.GetTransform().SetRotation(0);
  // Grows in a straight line from the scale the wave was created with: level 1 leaves it alone,
  // level 3 gives 1 + 0.05 * 2 = 1.1 times.
  wave.GetTransform().SetLocalScale(wave.GetTransform().LocalScale() *
                                    (1 + kWaveGrowth * static_cast<float>(Level().Value() - 1)));
  // The wave skips the monsters it enters while this link is null.
  wave.Hammer = this;
}

// The wave's way back into the hammer. It spawns no wave of its own, otherwise each hit would
// start another one.
void Hammer::Attack(Monster* monster) {
  if (!IsActive().Value()) return;
  Use();
  if (!monster || Row() < 0) return;
  GameObject* source = Owner() ? &Owner()->GetGameObject() : nullptr;
  monster->ReceiveDamage(source, Type(), static_cast<float>(_levelParameters.at(static_cast<size_t>(Row()))._damage));
}

void Hammer::LevelOnChanged(int /*currentLevel*/) {
  // Compounds on the current scale, active or not: three changes give 1.08 * 1.08 * 1.08, about
  // 1.26 times the starting size.
  if (_hammerHead) _hammerHead->GetTransform().SetLocalScale(_hammerHead->GetTransform().LocalScale() * kGrowth);
}

}  // namespace korvath
