/*
 * Runs a beast as a cycle of contacts and timed steps. Touching flat ground calls Land, which
 * after `_pushTime` calls Hop, which in turn allows the next landing; Update meanwhile drives the
 * speed forward in the air or up a wall. The `_stopped` flag holds back only Update: a dash of the
 * hero clears it and a finished teleport sets it. The timed steps run in CoroutinesHolder, so each
 * captures a Ref and checks that the beast still exists.
 */
#include "arsenal/spells/summons/SoulEaterSpell.h"

#include <glm/geometric.hpp>

#include "arsenal/spells/SpellTargets.h"
#include "arsenal/spells/summons/DragonStorm.h"
#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(SoulEaterSpell);
KORVATH_COMPONENT(SoulEater);
KORVATH_COMPONENT(SoulsEaterBodyTrigger);

namespace {
constexpr glm::vec3 kDropPoint{0.5f, 15, -1};  // high over the hero: it falls in beside him
constexpr float kGroundedFor = 0.4f;           // after a hop, before it may land again
constexpr float kTeleportDelay = 0.5f;
constexpr float kPortalOpen = 0.3f;
constexpr glm::vec3 kAboveHero{0, 3, 0};
}  // namespace

void SoulEaterSpell::Describe(Fields& fields) {
  Scroll::Describe(fields);
  fields("_soulEaterPref", _soulEaterPref);
}

void SoulEaterSpell::Start() {
  if (!_soulEaterPref) return;
  _soulEater = &Instantiate(*_soulEaterPref, GetTransform().Position() + kDropPoint);
  _soulEater->Scroll = this;
  if (CharacterController* hero = Owner()) _soulEater->Initialize(*hero);
}

void SoulEaterSpell::OnDestroy() {
  if (_soulEater) Destroy(_soulEater->GetGameObject());
}

void SoulEater::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_jumpForce", _jumpForce);
  fields("_horizontalSpeed", _horizontalSpeed);
  fields("_pushTime", _pushTime).Above(0);
  fields("_damageMultiplier", _damageMultiplier);
  fields("_damageMultiplierPerKill", _damageMultiplierPerKill);
  fields("_maxMultiplier", _maxMultiplier);
  fields("_dragonPortal", _dragonPortal);
  fields("_hitSound", _hitSound).Optional();
  fields("_maxDistance", _maxDistance).Above(0);
}

void SoulEater::Initialize(CharacterController& owner) {
  _owner = &owner;
  // Dashed is shared by all heroes, so the handler compares the hero it is given with its own. The
  // flag keeps a second Initialize from adding the handler twice.
  if (!_listening) CharacterController::Dashed.Add(this, &SoulEater::CharacterControllerOnDashed);
  _listening = true;
}

void SoulEater::OnDestroy() {
  if (_listening) CharacterController::Dashed.Remove(this, &SoulEater::CharacterControllerOnDashed);
  _listening = false;
  CoroutinesHolder::Stop(_teleportPointer);
}

void SoulEater::CharacterControllerOnDashed(CharacterController& hero) {
  if (_owner && _owner.Get() == &hero) _stopped = false;
}

void SoulEater::Start() {
  _rigidBody = GetComponent<Rigidbody2D>();
  _audioSource = GetComponent<AudioSource>();
  _animator = GetComponent<Animator>();
}

void SoulEater::Update() {
  if (_stopped || !_rigidBody) return;
  if (_owner && glm::distance(GetTransform().Position(), _owner->GetTransform().Position()) > _maxDistance) Fall();
  const glm::vec2 velocity = _rigidBody->Velocity();
  // Climbing comes first and turns the running speed upward; in a hop only x is set, so y keeps
  // the arc of the jump.
  if (_wallClimbing)
    _rigidBody->SetVelocity({velocity.x, _horizontalSpeed});
  else if (_jumping)
    _rigidBody->SetVelocity({_horizontalSpeed, velocity.y});
}

void SoulEater::Touch(const Collision2D& collision) {
  if (collision.layer != Layer::Ground) return;
  // Only a level floor, with its normal straight up, counts as a landing, while a normal pointing
  // left means a wall on the right. Stay contacts come here too, so a beast still on the floor
  // when `_grounded` clears lands again.
  for (const ContactPoint2D& contact : collision.contacts) {
    if (!_grounded && contact.normal.x == 0 && contact.normal.y > 0) Land();
    if (contact.normal.x < 0) _wallClimbing = true;
  }
}

void SoulEater::OnCollisionExit2D(const Collision2D& collision) {
  if (collision.layer == Layer::Ground) _wallClimbing = false;
}

void SoulEater::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Abyss) Fall();
}

void SoulEater::Land() {
  // Stays set until 0.4 seconds after the hop, so repeated contacts don't queue more hops. With
  // the default `_pushTime` of 0.3, landings are at least about 0.7 seconds apart.
  _grounded = true;
  _jumping = false;
  if (_rigidBody) _rigidBody->SetVelocity({0, 0});
  if (_animator) _animator->Play("Push");
  Ref<SoulEater> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_pushTime, [self] {
    if (self) self->Hop();
  });
}

void SoulEater::Hop() {
  if (_animator) _animator->Play("Idle");
  if (_rigidBody) _rigidBody->AddForce(_jumpForce);
  _jumping = true;
  Ref<SoulEater> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kGroundedFor, [self] {
    if (self) self->_grounded = false;
  });
}

void SoulEater::Fall() {
  // Update calls this every frame while the beast is too far away; the flag lets just the first
  // call start the timer.
  if (_isTeleportation) return;
  _isTeleportation = true;
  Ref<SoulEater> self(this);
  CoroutinesHolder::AfterSeconds(_teleportPointer, kTeleportDelay, [self] {
    if (self) self->Teleport();
  });
}

void SoulEater::Teleport() {
  if (!_owner) {  // its hero is gone: nothing to come back to
    _isTeleportation = false;
    return;
  }
  const glm::vec3 hero = _owner->GetTransform().Position();
  const glm::vec3 goal = glm::vec3(hero.x, hero.y, GetTransform().Position().z) + kAboveHero;
  if (_dragonPortal) {
    GameObject& portal = Instantiate(_dragonPortal->GetGameObject(), goal + glm::vec3(0, 1, 0));
    portal.GetTransform().SetRotation(0);
  }
  Ref<SoulEater> self(this);
  // The goal is fixed when the portal opens, so the hero's steps during the next 0.3 seconds don't
  // move it. A hero at (10, 2) gives a goal at (10, 5).
  CoroutinesHolder::AfterSeconds(_teleportPointer, kPortalOpen, [self, goal] {
    if (!self) return;
    self->GetTransform().SetPosition(goal);
    if (self->_rigidBody) self->_rigidBody->SetVelocity({0, 0});
    self->_isTeleportation = false;
    self->_stopped = true;
  });
}

void SoulEater::Attack(Monster& monster) {
  SpellTargets::PlayOnce(_audioSource.Get(), _hitSound.Get());
  if (!monster.IsDead && Scroll && Scroll->Owner()) {
    monster.ReceiveDamage(&Scroll->Owner()->GetGameObject(), WeaponType::None,
                          Scroll->Damage() * (_damageMultiplier + 1));
    if (monster.IsDead) KillStep();
  }
  GameplayCamera::Shake();
}

void SoulEater::KillStep() {
  if (Scroll) Scroll->Kill();
  // The kill is counted even at the cap. With the defaults, four kills take the multiplier from 0
  // to 1, doubling the bite, and the scale to about 2.44 times. The check comes before the step,
  // so a step of 0.4 would end at 1.2.
  if (_damageMultiplier >= _maxMultiplier) return;
  GetTransform().SetLocalScale(GetTransform().LocalScale() * (1 + _damageMultiplierPerKill));
  _damageMultiplier += _damageMultiplierPerKill;
}

}  // namespace korvath
