/*
 * Drops a hammer when the spell is used and lets it act on its own from there. Use creates it
 * above the spell and hands it the spell, through which its later hits are made. From Start on,
 * the hammer falls, shakes the camera at its first touch of the ground and removes itself on a
 * timer.
 */
#include "arsenal/spells/summons/GreatHammerSpell.h"

#include "arsenal/spells/SpellTargets.h"
#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(GreatHammerSpell);
KORVATH_COMPONENT(GreatHammer);
KORVATH_COMPONENT(GreatHammerBodyTrigger);

namespace {
constexpr glm::vec3 kDropPoint{4, 15, -1};  // above and just ahead of the spell
constexpr glm::vec2 kDropForce{0, -5000};
constexpr float kHideTime = 1;
}  // namespace

void GreatHammerSpell::Describe(Fields& fields) {
  Scroll::Describe(fields);
  fields("_animator", _animator);
  fields("_castObj", _castObj);
  fields("_greatHammerPref", _greatHammerPref);
}

void GreatHammerSpell::Cast() {
  if (_castObj) _castObj->SetActive(true);
  if (_animator) _animator->Play("Cast");
  SetBreak(_animator.Get(), false);
}

void GreatHammerSpell::Use() {
  Scroll::Use();
  if (_castObj) _castObj->SetActive(true);
  SetBreak(_animator.Get(), false);
  IsReady = false;
  SetBreak(_animator.Get(), true);
  // The hammer gets its spell right after it is created; without it, Attack would still play the
  // sound and shake the camera but hurt nobody. For a spell at (0, 0, 0) the hammer appears at (4,
  // 15, -1).
  if (_greatHammerPref) Instantiate(*_greatHammerPref, GetTransform().Position() + kDropPoint).Scroll = this;
  if (_castObj) _castObj->SetActive(false);
  KillCounter = 0;
}

void GreatHammerSpell::Kill() { CountKill(); }

void GreatHammer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_hitSound", _hitSound).Optional();
  fields("_landSound", _landSound).Optional();
}

void GreatHammer::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce(kDropForce);
  Ref<GreatHammer> self(this);
  // The routine is held outside the hammer, so it first checks that the hammer still exists. With
  // the default `_lifeTime` of 2, the Hide animation starts after 2 seconds and the object goes
  // after 3.
  CoroutinesHolder::Instance().AfterSeconds(_lifeTime, [self] {
    if (!self) return;
    if (auto* animator = self->GetComponent<Animator>()) animator->Play("Hide");
    Destroy(self->GetGameObject(), kHideTime);
  });
  _audioSource = GetComponent<AudioSource>();
}

void GreatHammer::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer != Layer::Ground || _isLanded) return;
  _isLanded = true;
  GameplayCamera::Shake();
  // Two plays at once: the landing is meant to boom.
  SpellTargets::PlayOnce(_audioSource.Get(), _landSound.Get());
  SpellTargets::PlayOnce(_audioSource.Get(), _landSound.Get());
}

void GreatHammer::Attack(Monster& monster) {
  SpellTargets::PlayOnce(_audioSource.Get(), _hitSound.Get());
  if (!monster.IsDead && Scroll) Scroll->Hit(monster);
  GameplayCamera::Shake();
}

}  // namespace korvath
