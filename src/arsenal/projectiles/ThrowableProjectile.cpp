/*
 * Carries a projectile from its push to its removal. Shot gives it speed, Update counts its
 * lifetime, and the first live monster entered takes the damage, after which either Bounce or the
 * subclass's DestroyProjectile decides what becomes of it. _isHit closes the projectile to further
 * contacts, while _elapsedLifetime and LifeTime are reset by a hit so that the same check in
 * Update ends both flight and aftermath.
 */
#include "arsenal/projectiles/ThrowableProjectile.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

namespace {
constexpr float kAfterHitLifetime = 2;  // seconds left to whatever remains of a projectile after a hit
constexpr float kBounceGravity = 3;
}  // namespace

void ThrowableProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("LifeTime", LifeTime).Above(0);
  fields("HitSound", HitSound).Optional();
  fields("_damage", _damage).AtLeast(0);
}

GameObject* ThrowableProjectile::Source() const { return _source.Get(); }
void ThrowableProjectile::SetSource(GameObject* source) { _source = source; }
Transform* ThrowableProjectile::CachedTransform() const { return _cachedTransform.Get(); }
Rigidbody2D* ThrowableProjectile::Rigidbody() const { return _rigidbody.Get(); }

void ThrowableProjectile::Shot(glm::vec2 force) {
  // Looked up here as well as in Start, so the push does not depend on Start having run.
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) _rigidbody->AddForce(force);
}

void ThrowableProjectile::Start() {
  _cachedTransform = GetTransform();
  _rigidbody = GetComponent<Rigidbody2D>();
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void ThrowableProjectile::Update() {
  _elapsedLifetime += Time::DeltaTime();
  if (_elapsedLifetime > LifeTime) Stop();
}

void ThrowableProjectile::Stop() {
  // Marks the projectile as spent, so a contact that still arrives before the object is gone does
  // no damage.
  _isHit = true;
  if (_rigidbody) {
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetEnabled(false);
  }
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  Destroy(GetGameObject());
}

void ThrowableProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (_isHit) return;
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    Monster* monster = object.GetComponent<Monster>();
    // A dead monster leaves _isHit unset, so the projectile flies on and can still hurt another
    // one.
    if (!monster || monster->IsDead) return;
    _isHit = true;
    monster->ReceiveDamage(_source.Get(), OwningWeaponType(), _damage);
    PlayHitSound();
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    // Read after ReceiveDamage, because the damage just dealt may change the monster's state.
    if (monster->IsDisappeared)
      Bounce();
    else
      DestroyProjectile(*monster);
    // The clock restarts with the new lifetime: a projectile hitting at 0.9 s of its 1 s gets a
    // full 2 s more, not 1.1 s.
    _elapsedLifetime = 0;
    LifeTime = kAfterHitLifetime;
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
  }
}

void ThrowableProjectile::Bounce() {
  PlayHitSound();
  _isHit = true;
  _elapsedLifetime = 0;
  LifeTime = kAfterHitLifetime;
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody2D>();
  if (!_rigidbody) return;
  _rigidbody->SetFreezeRotation(false);
  // The flight speed is cleared first, so the knock alone sets the direction: up to 300 to either
  // side and 400 to 800 upwards.
  _rigidbody->SetVelocity({0, 0});
  _rigidbody->SetGravityScale(kBounceGravity);
  _rigidbody->AddForce({static_cast<float>(Random::Range(-300, 300)), static_cast<float>(Random::Range(400, 800))});
}

void ThrowableProjectile::DestroyProjectile(Monster& /*monster*/) {
  Destroy(GetGameObject(), Random::Range(0.0f, 3.0f));
  GetGameObject().SetActive(false);
}

bool ThrowableProjectile::StickInto(Monster& monster) {
  // The transform is stored by Start; callers must handle false themselves, since nothing has been
  // changed by then.
  if (!_cachedTransform) return false;
  Transform& holder = monster.Mouth ? monster.Mouth->GetTransform() : monster.GetTransform();
  _cachedTransform->SetParent(&holder, true);
  if (_rigidbody) _rigidbody->SetEnabled(false);
  return true;
}

void ThrowableProjectile::PlayHitSound() {
  if (!HitSound || GameData::Settings::IsSoundsTurnedOff()) return;
  if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*HitSound);
}

}  // namespace korvath
