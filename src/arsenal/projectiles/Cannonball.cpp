/*
 * Fires a ball that explodes on touching a monster or when its lifetime runs out. SetupExplosion
 * only stores the hero, the offsets and the weapon; Start pushes the ball and sets the timer; both
 * endings meet in Explode, which schedules the hiding and the blasts and gives the weapon its
 * projectile back. SetupExplosion has to come before Explode, which would otherwise find no
 * offsets and no weapon.
 */
#include "arsenal/projectiles/Cannonball.h"

#include "arsenal/weapons/CannonWeapon.h"
#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/explosions/Explosion.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Cannonball);

void Cannonball::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_explosion", _explosion);
  fields("_detonationOffset", _detonationOffset);
  fields("_lifetime", _lifetime).Above(0);
  fields("_timeout", _timeout).AtLeast(0);
  fields("_applicableForce", _applicableForce);
  fields("_audioSource", _audioSource).Optional();
}

void Cannonball::SetupExplosion(CharacterController& characterController, const std::vector<float>& explostionOffsets,
                                CannonWeapon& weapon) {
  _characterController = &characterController;
  _explostionOffsets = explostionOffsets;
  _weapon = &weapon;
}

void Cannonball::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce(_applicableForce);
  if (_audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->Play();
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
  Ref<Cannonball> self(this);
  // The lifetime is used twice, here for the flight and in Explode for the wait before
  // destruction. With a lifetime of 3, a ball that hits nothing explodes at 3 seconds and is
  // destroyed at 6.
  CoroutinesHolder::Instance().AfterSeconds(_lifetime, [self] {
    if (self) self->Explode();
  });
}

void Cannonball::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer != Layer::MonsterAlt && collision.layer != Layer::Monster) return;
  // Without its collider and speed the ball stays at the point of impact while the timeout runs.
  if (auto* circle = GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    body->SetIsKinematic(true);
  }
  Explode();
}

void Cannonball::Explode() {
  // A hit and the lifetime timer can both lead here; the flag lets only the first one through, so
  // neither the blasts nor the weapon's projectile come twice.
  if (_isDetonated) return;
  _isDetonated = true;
  Ref<Cannonball> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_timeout, [self] {
    if (!self) return;
    if (auto* sprite = self->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    if (auto* circle = self->GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
  });
  Destroy(GetGameObject(), _lifetime);
  // With a timeout of 0.5 and an offset of 0.2, the blast comes 0.7 seconds after this call.
  for (float offset : _explostionOffsets)
    CoroutinesHolder::Instance().AfterSeconds(_timeout + offset, [self] {
      if (self) self->Blast();
    });
  // The weapon gets its projectile back at once, without waiting for the blasts.
  if (_weapon) _weapon->RestoreProjectile();
}

void Cannonball::Blast() {
  if (!_characterController || !_explosion) return;  // a ball of a hero who is gone makes no blast
  Explosion& blast = Instantiate(*_explosion, GetTransform().Position() + _detonationOffset);
  blast.GetTransform().SetRotation(0);
  blast.SetSource(&_characterController->GetGameObject());
}

}  // namespace korvath
