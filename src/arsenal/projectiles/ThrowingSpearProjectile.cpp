/*
 * Flies a spear along its arc and settles what each contact does to it. Awake pushes it, Update
 * turns it along its velocity and counts its time, and OnTriggerEnter2D either sticks it, destroys
 * it or lets it fly on. Damage is left to SpearsWeapon, so that reference must be set before the
 * first monster is met. Stick ends the flight but leaves LifeTimer running.
 */
#include "arsenal/projectiles/ThrowingSpearProjectile.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "arsenal/weapons/ThrowingSpears.h"
#include "core/Layers.h"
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
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(ThrowingSpearProjectile);

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void ThrowingSpearProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_force", _force);
  fields("LifeTime", LifeTime).Above(0);
  fields("HitSound", HitSound).Optional();
}

void ThrowingSpearProjectile::Awake() {
  _rigidBody = GetComponent<Rigidbody2D>();
  if (_rigidBody) _rigidBody->AddForce(_force);
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void ThrowingSpearProjectile::OnEnable() {
  // Parked with a level block that is being reused: it has had its flight.
  if (LifeTimer > 0) Destroy(GetGameObject());
}

void ThrowingSpearProjectile::Update() {
  if (!_isHit && _rigidBody) {
    _velocityVector = glm::length(_rigidBody->Velocity()) > 0 ? glm::normalize(_rigidBody->Velocity()) : glm::vec2(0);
    // The sprite points up, so flight straight up (0, 1) gives 0, level flight (1, 0) gives -90
    // and straight down gives -180.
    GetTransform().SetLocalRotation(-std::acos(_velocityVector.y) * kDegreesPerRadian);
  }
  LifeTimer += Time::DeltaTime();
  // Sticking does not restart the clock: with the default 3 s, a spear that sticks after 1 s stays
  // for 2 more.
  if (LifeTimer > LifeTime) Destroy(GetGameObject());
}

void ThrowingSpearProjectile::OnTriggerEnter2D(Collider2D& other) {
  if (_isHit) return;
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::Ground) {
    GetTransform().SetParent(&object.GetTransform(), true);
    Stick();
  } else if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    Monster* monster = object.GetComponent<Monster>();
    if (!monster || monster->IsDead) return;
    if (!SpearsWeapon) {
      Destroy(GetGameObject());  // thrown by a hero who is gone: no harm
      return;
    }
    SpearsWeapon->Attack(monster);
    if (HitSound && !GameData::Settings::IsSoundsTurnedOff())
      if (auto* audio = GetComponent<AudioSource>()) audio->PlayOneShot(*HitSound);
    // Leaves before Stick, so _isHit stays false and the spear can go on to wound the next
    // monster.
    if (monster->IsDead || monster->IsDisappeared) return;
    GetTransform().SetParent(monster->Mouth ? &monster->Mouth->GetTransform() : &monster->GetTransform(), true);
    Stick();
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
  }
}

void ThrowingSpearProjectile::Stick() {
  if (_rigidBody) _rigidBody->SetEnabled(false);
  // Stops both the turning in Update and any further contact, so the spear keeps the angle it
  // struck at.
  _isHit = true;
  if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
}

}  // namespace korvath
