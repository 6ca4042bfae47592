/*
 * Drives the wave with a single push in Start and then ends it by timer in two stages. Past
 * _movetime it halts and loses its box collider, and past _lifeTime its object is destroyed.
 * Monsters it enters go to the hammer that spawned it.
 */
#include "arsenal/weapons/HammerWave.h"

#include "arsenal/weapons/Hammer.h"
#include "arsenal/weapons/MeleeHitArea.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(HammerWave);

void HammerWave::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Force", Force);
  fields("_lifeTime", _lifeTime).Above(0);
  fields("_movetime", _movetime).AtLeast(0);
}

void HammerWave::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce({Force, 0});
}

void HammerWave::Update() {
  _lifeTimer += Time::DeltaTime();
  // With the defaults the wave rolls for 0.5 seconds, then stands until 1 second has passed. The
  // flag makes the halt run once.
  if (!_isStoped && _lifeTimer > _movetime) {
    if (auto* body = GetComponent<Rigidbody2D>()) body->SetVelocity({0, 0});
    if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
    _isStoped = true;
  }
  if (_lifeTimer > _lifeTime) Destroy(GetGameObject());
}

void HammerWave::OnTriggerEnter2D(Collider2D& other) {
  Monster* monster = MeleeHitArea(other);
  if (monster && Hammer) Hammer->Attack(monster);
}

}  // namespace korvath
