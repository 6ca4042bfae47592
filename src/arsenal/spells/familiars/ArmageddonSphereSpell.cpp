/*
 * Drops meteors from above the hero and brings the hits of their blasts back to the spell. A
 * repeating timer calls Shot, which makes an ASMeteor; its detonation makes a MeteorExplosion, and
 * that calls the spell's Attack for what it touches. Attack deals the damage and then counts a
 * kill or, when the long timer has run up, starts a volley through the same Shot. Dashes, regular
 * shots and volleys share the `_stopped` flag, which decides whether a meteor may fall.
 */
#include "arsenal/spells/familiars/ArmageddonSphereSpell.h"

#include "arsenal/spells/SpellTargets.h"
#include "core/CoroutinesHolder.h"
#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ArmageddonSphereSpell);
KORVATH_COMPONENT(ArmageddonSphere);
KORVATH_COMPONENT(ASMeteor);
KORVATH_COMPONENT(MeteorExplosion);

namespace {
constexpr float kMeteorReach = 10;   // ahead of the hero
constexpr float kMeteorHeight = 20;  // above him
constexpr float kMeteorZ = -0.1f;
constexpr float kMeteorLingers = 2;  // after its blast
}  // namespace

void ArmageddonSphereSpell::Describe(Fields& fields) {
  FamiliarSpell::Describe(fields);
  fields("_spherePref", _spherePref);
  fields("_meteor", _meteor);
  fields("_attackCooldown", _attackCooldown).Above(0);
  fields("_ultimateCooldown", _ultimateCooldown);
  fields("_ultimateShotsNum", _ultimateShotsNum);
  fields("_ultimateShotCooldown", _ultimateShotCooldown);
}

void ArmageddonSphereSpell::Initialize(CharacterController& owner) {
  FamiliarSpell::Initialize(owner);
  // The flag keeps a repeated Initialize from subscribing twice; OnDestroy removes the one
  // subscription.
  if (!_listening) CharacterController::Dashed.Add(this, &ArmageddonSphereSpell::CharacterControllerOnDashed);
  _listening = true;
}

void ArmageddonSphereSpell::CharacterControllerOnDashed(CharacterController& hero) {
  // Dashed is shared by all heroes, so a dash counts only when it is the owner's.
  if (Owner() == &hero) _stopped = false;
}

void ArmageddonSphereSpell::Start() {
  Summon(_spherePref);
  StartMeteorTimer();
}

void ArmageddonSphereSpell::StartMeteorTimer() {
  // The callback holds a Ref and tests it, so a tick that comes after the spell has gone does
  // nothing.
  Ref<ArmageddonSphereSpell> self(this);
  CoroutinesHolder::AfterSeconds(_meteorTimer, _attackCooldown, [self] {
    if (self) self->Shot(true);
  });
}

void ArmageddonSphereSpell::Update() { _curUltimateTimer += Time::DeltaTime(); }

void ArmageddonSphereSpell::OnDestroy() {
  CoroutinesHolder::Stop(_meteorTimer);
  FamiliarSpell::OnDestroy();
  if (_listening) CharacterController::Dashed.Remove(this, &ArmageddonSphereSpell::CharacterControllerOnDashed);
  _listening = false;
}

// `repeat` marks a regular shot from the timer; the shots of a volley pass false, so they neither
// start the timer again nor close the gate.
void ArmageddonSphereSpell::Shot(bool repeat) {
  // Comes before the checks, so a tick that drops nothing still leads to the next one. With a
  // cooldown of 1.5, a dash at 2.0 s brings its meteor at the 3.0 s tick.
  if (repeat) StartMeteorTimer();
  CharacterController* hero = Owner();
  if (_stopped || !hero || !_meteor) return;
  const glm::vec3 at = hero->GetTransform().Position();
  // With the hero at x 5, y 0, the meteor starts somewhere between x 5 and 15, at y 20.
  ASMeteor& meteor =
      Instantiate(*_meteor, glm::vec3(Random::Range(at.x, at.x + kMeteorReach), at.y + kMeteorHeight, kMeteorZ));
  meteor.GetTransform().SetRotation(0);
  meteor.Initialize(*this);
  // Closes the gate until the hero dashes again or a volley starts.
  if (repeat) _stopped = true;
}

// Spreads the volley over time: with 6 shots 0.25 s apart they come 0.25 to 1.5 s from now. The
// gate is opened first because volley shots pass the same check in Shot.
void ArmageddonSphereSpell::Ultimate() {
  _stopped = false;
  Ref<ArmageddonSphereSpell> self(this);
  for (int i = 1; i <= _ultimateShotsNum; ++i)
    CoroutinesHolder::Instance().AfterSeconds(static_cast<float>(i) * _ultimateShotCooldown, [self] {
      if (self) self->Shot(false);
    });
  // Starting again from zero keeps the volley's own hits from setting off another before the
  // cooldown has run up once more.
  _curUltimateTimer = 0;
}

// Takes null, since the blast passes on whatever GetComponent found.
void ArmageddonSphereSpell::Attack(Monster* monster) {
  CharacterController* hero = Owner();
  if (!monster || monster->IsDead || !hero) return;
  monster->ReceiveDamage(&hero->GetGameObject(), WeaponType::None, Damage());
  // Read after the damage, so this is the hit that killed. A kill leaves the ultimate timer as it
  // is, and the next hit that does not kill can still start the volley.
  if (monster->IsDead)
    Kill();
  else if (_curUltimateTimer >= _ultimateCooldown)
    Ultimate();
}

void ASMeteor::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_force", _force);
  fields("_explosion", _explosion);
  fields("_detonationOffset", _detonationOffset);
}

void ASMeteor::Initialize(ArmageddonSphereSpell& spell) {
  _spell = &spell;
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce(_force);
  Destroy(GetGameObject(), _lifeTime);
}

void ASMeteor::OnTriggerEnter2D(Collider2D& other) {
  const int layer = other.GetGameObject().Layer();
  // One meteor can touch the ground and a monster together; the flag lets only the first contact
  // make a blast.
  if (_isDetonated || (layer != Layer::Monster && layer != Layer::MonsterAlt && layer != Layer::Ground)) return;
  Detonate();
}

// Ends the fall in place: no more contacts, no motion, no sprite. The object itself stays for
// `kMeteorLingers` seconds, while the blast is a separate object with its own lifetime.
void ASMeteor::Detonate() {
  _isDetonated = true;
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->SetIsKinematic(true);
  }
  if (auto* look = GetGameObject().GetComponentInChildren<SpriteRenderer>()) look->SetEnabled(false);
  if (_explosion) {
    MeteorExplosion& blast = Instantiate(*_explosion, GetTransform().Position() + _detonationOffset);
    blast.GetTransform().SetRotation(0);
    if (_spell) blast.Initialize(*_spell);
  }
  Destroy(GetGameObject(), kMeteorLingers);
}

void MeteorExplosion::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_audioSource", _audioSource).Optional();
  fields("_lifetime", _lifetime).Above(0);
  fields("_particlesNum", _particlesNum);
}

void MeteorExplosion::Start() {
  Destroy(GetGameObject(), _lifetime);
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
  if (ParticlesManager* particles = ParticlesManager::Instance())
    particles->BombExplosion(GetTransform().Position(), _particlesNum);
}

void MeteorExplosion::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (!SpellTargets::OnMonsterLayer(object)) return;
  // A blast of a spell that is gone hurts nobody.
  if (_spell) _spell->Attack(object.GetComponent<Monster>());
}

}  // namespace korvath
