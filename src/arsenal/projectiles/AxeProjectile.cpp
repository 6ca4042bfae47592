/*
 * Throws an axe out and brings it back to the hero, with _goF as the switch between the two legs.
 * While it is true physics carries the axe; once it is false, Update makes the body kinematic and
 * moves the transform towards the hero until the catch. Reaching the full distance or bouncing
 * clears the flag after a delay, being overtaken clears it at once. Until Initialize has named a
 * hero, Update does nothing.
 */
#include "arsenal/projectiles/AxeProjectile.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(AxeProjectile);

namespace {
constexpr float kSpinTorque = -1000;
constexpr float kHangTime = 0.2f;
constexpr float kBounceTime = 1.2f;
constexpr float kBounceGravity = 3;
constexpr float kOvertakenBy = 1;  // the hero this far ahead turns the axe back at once
constexpr float kCatchTime = 0.2f;
}  // namespace

void AxeProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("VertForce", VertForce);
  fields("HitSound", HitSound).Optional();
  fields("_audioSource", _audioSource).Optional();
  fields("Damage", Damage).AtLeast(0);
  fields("_speed", _speed).Above(0);
  fields("Acceleration", Acceleration).AtLeast(0);
  fields("_attackDistance", _attackDistance).Above(0);
}

void AxeProjectile::Initialize(CharacterController& character, DestroyedCallback onDestroyed) {
  _character = &character;
  _onDestroyedCallback = std::move(onDestroyed);
  // An empty _character can mean an axe not yet set up, which waits, or one whose hero has gone,
  // which is destroyed; this flag tells them apart.
  _initialized = true;
}

void AxeProjectile::Start() {
  _rigidbody = GetComponent<Rigidbody2D>();
  if (_rigidbody) {
    _rigidbody->AddForce({VertForce, 0});
    _rigidbody->AddTorque(kSpinTorque);
  }
  _startRotation = GetTransform().Rotation();
  _goF = true;
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void AxeProjectile::Update() {
  if (!_character) {
    // Its hero is gone (a restart, a new helmet): nobody to come back to.
    if (_initialized) Destroy(GetGameObject());
    return;
  }
  const glm::vec3 toHero = _character->GetTransform().Position() - GetTransform().Position();
  // The difference is negative while the axe is ahead: with the hero at 10 and the axe at 18.5 it
  // is -8.5, past the default 8. The block runs again on each frame spent that far out, and the
  // extra timers merely clear a flag that is already clear.
  if (-toHero.x > _attackDistance && _rigidbody) {
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetFreezeRotation(true);
    _rigidbody->SetRotation(_startRotation);
    TurnBackAfter(kHangTime);
  }
  if (toHero.x > kOvertakenBy) _goF = false;
  if (_goF) return;

  // Forces and gravity no longer move a kinematic body, so they can't pull against the position
  // set below.
  if (_rigidbody && !_rigidbody->IsKinematic()) _rigidbody->SetIsKinematic(true);
  const float distance = glm::length(toHero);
  // The time to cover the distance from rest with _speed taken as the acceleration, which serves
  // as a measure of nearness. At a _speed of 10 the axe is caught from 0.2 units away, as sqrt(2 *
  // 0.2 / 10) = 0.2; a faster axe is caught from further off.
  _dashTime = std::sqrt(2 * distance / _speed);
  _speed += Acceleration * Time::DeltaTime();
  GetTransform().SetPosition(GetTransform().Position() + glm::normalize(toHero) * Time::DeltaTime() * _speed);
  if (_dashTime > kCatchTime) return;
  Destroy(GetGameObject());
  // Only a catch is reported; an axe destroyed for want of its hero doesn't call back.
  if (_onDestroyedCallback) _onDestroyedCallback(*this);
  // Dropping the callback keeps the same axe from being reported twice.
  _onDestroyedCallback = nullptr;
}

void AxeProjectile::TurnBackAfter(float seconds) {
  Ref<AxeProjectile> self(this);
  CoroutinesHolder::Instance().AfterSeconds(seconds, [self] {
    if (self) self->_goF = false;
  });
}

void AxeProjectile::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.CompareTag(Tags::Shield)) {
    Bounce();
  } else if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    if (!_character) return;  // an axe without its hero does no harm
    if (Monster* monster = object.GetComponent<Monster>())
      monster->ReceiveDamage(&_character->GetGameObject(), WeaponType::Axe, Damage);
    PlayHitSound();
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
    Bounce();
  }
}

void AxeProjectile::Bounce() {
  PlayHitSound();
  if (_rigidbody) {
    _rigidbody->SetFreezeRotation(true);
    // The old speed is cleared first, so the random kick alone sets the new path, and the gravity
    // bends it down until the axe turns back.
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetGravityScale(kBounceGravity);
    _rigidbody->AddForce({static_cast<float>(Random::Range(-300, 300)), static_cast<float>(Random::Range(400, 800))});
  }
  TurnBackAfter(kBounceTime);
}

void AxeProjectile::PlayHitSound() {
  if (!HitSound || GameData::Settings::IsSoundsTurnedOff()) return;
  if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*HitSound);
}

}  // namespace korvath
