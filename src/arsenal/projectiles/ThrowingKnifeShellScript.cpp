/*
 * Runs one shell from its push in Start to its removal in Update. A contact goes to HitMonster or
 * HitHazard, and each of these ends in StickTo or KnockAway, which set _isHit or rely on it being
 * set, and restart LifeTimer with a new LifeTime. Update therefore needs just one comparison for a
 * shell in flight, stuck or tumbling.
 */
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(ThrowingKnifeShellScript);

namespace {
// Seconds left to a shell stuck in a monster or knocked away; a snowball on a barrel uses the
// longer time below.
constexpr float kAfterHitLifetime = 2;
constexpr float kSnowballOnHazardLifetime = 5;
constexpr float kKnockGravity = 3;
}  // namespace

void ThrowingKnifeShellScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_force", _force);
  fields("LifeTime", LifeTime).Above(0);
  fields("HitSound", HitSound).Optional();
  fields("_isSnowball", _isSnowball);
  fields("_whiteParticles", _whiteParticles).Optional();
  fields("_damage", _damage).AtLeast(0);
}

void ThrowingKnifeShellScript::Start() {
  _transform = GetTransform();
  _rigidBody = GetComponent<Rigidbody2D>();
  if (_rigidBody) _rigidBody->AddForce(_force);
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void ThrowingKnifeShellScript::Update() {
  LifeTimer += Time::DeltaTime();
  if (LifeTimer > LifeTime) Destroy(GetGameObject());
}

void ThrowingKnifeShellScript::OnTriggerEnter2D(Collider2D& other) {
  if (_isHit) return;
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    Monster* monster = object.GetComponent<Monster>();
    // A dead monster is passed through without setting _isHit, so the shell can still hurt a live
    // one behind it.
    if (monster && !monster->IsDead) HitMonster(*monster);
  } else if (object.Layer() == Layer::Barrel) {
    HitHazard(object);
  }
}

void ThrowingKnifeShellScript::HitMonster(Monster& monster) {
  // Set before the damage is dealt, so a contact raised while the monster reacts cannot hurt a
  // second time.
  _isHit = true;
  monster.ReceiveDamage(_source.Get(), WeaponType::Knives, _damage);
  if (_isSnowball && _whiteParticles) _whiteParticles->Play();
  PlayHitSound();
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  // Tested after the damage, since that hit may be what made the body vanish and left nothing to
  // stick to.
  if (monster.IsDisappeared) {
    KnockAway();
    return;
  }
  StickTo(monster.Mouth ? monster.Mouth->GetTransform() : monster.GetTransform(), kAfterHitLifetime);
}

void ThrowingKnifeShellScript::HitHazard(GameObject& hazard) {
  // Sent for knives and snowballs alike, before the two part ways: a knife tumbles off, a snowball
  // stays on the barrel.
  hazard.SendMessage("Trig");
  if (!_isSnowball) {
    KnockAway();
    return;
  }
  _isHit = true;
  PlayHitSound();
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  StickTo(hazard.GetTransform(), kSnowballOnHazardLifetime);
  if (_whiteParticles) _whiteParticles->Play();
}

// Expects the caller to have set _isHit. The body is switched off so that physics no longer moves
// the shell and it follows its holder. Zeroing the timer grants the whole new lifetime: a knife
// that hits at 0.9 s goes at about 2.9 s after its start.
void ThrowingKnifeShellScript::StickTo(Transform& holder, float lifetime) {
  _monsterTransform = &holder;
  _hitPos = GetTransform().Position();
  if (_rigidBody) _rigidBody->SetEnabled(false);
  GetTransform().SetParent(&holder, true);
  LifeTime = lifetime;
  LifeTimer = 0;
}

void ThrowingKnifeShellScript::KnockAway() {
  PlayHitSound();
  _isHit = true;
  // The lifetime is set before the body check, so a shell without a body is still removed on time.
  LifeTime = kAfterHitLifetime;
  LifeTimer = 0;
  if (!_rigidBody) return;
  _rigidBody->SetFreezeRotation(false);
  _rigidBody->SetVelocity({0, 0});
  _rigidBody->SetGravityScale(kKnockGravity);
  _x = static_cast<float>(Random::Range(-300, 300));
  _y = static_cast<float>(Random::Range(400, 800));
  _rigidBody->AddForce({_x, _y});
  // A snowball gets no spin; a knife turns either way, which works because its rotation was
  // unfrozen above.
  if (!_isSnowball) _rigidBody->AddTorque(static_cast<float>(Random::Range(-1000, 1000)));
}

void ThrowingKnifeShellScript::PlayHitSound() {
  if (!HitSound || GameData::Settings::IsSoundsTurnedOff()) return;
  if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*HitSound);
}

}  // namespace korvath
