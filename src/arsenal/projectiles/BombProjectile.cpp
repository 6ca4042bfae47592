/*
 * Runs the fuse, the blasts and the end of the hero's bombs. SetupExplosion schedules them all in
 * one go: the hiding after _timeout, a Blast for each offset after that, and the destruction at
 * _lifetime. Start, in the subclasses, deals only with sound, tint and the thrown bomb's push. The
 * delayed calls hold Refs and test them, as the bomb or its hero may go first.
 */
#include "arsenal/projectiles/BombProjectile.h"

#include "core/CoroutinesHolder.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/explosions/Explosion.h"
#include "level/DayNightSpritesController.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ThrowableBomb);
KORVATH_COMPONENT(DroppableBomb);

void BombProjectile::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_explosion", _explosion);
  fields("_detonationOffset", _detonationOffset);
  fields("_lifetime", _lifetime).Above(0);
  fields("_timeout", _timeout).AtLeast(0);
}

void BombProjectile::SetupExplosion(CharacterController& characterController,
                                    const std::vector<float>& explostionOffsets) {
  Ref<BombProjectile> self(this);
  Ref<CharacterController> hero(&characterController);
  CoroutinesHolder::Instance().AfterSeconds(_timeout, [self] {
    if (!self) return;
    // The object itself must live on, since the later blasts are placed from its transform; only
    // its sprite and box go off.
    if (auto* sprite = self->GetComponent<SpriteRenderer>()) sprite->SetEnabled(false);
    if (auto* box = self->GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  });
  Destroy(GetGameObject(), _lifetime);
  // Offsets count from the end of the fuse: with a timeout of 1, offsets 0 and 0.5 give blasts at
  // 1 and 1.5 seconds. With the default lifetime of 3, an offset above 2 finds the bomb gone and
  // makes no blast, and an empty list makes none at all.
  for (float offset : explostionOffsets)
    CoroutinesHolder::Instance().AfterSeconds(_timeout + offset, [self, hero] {
      if (self) self->Blast(hero);
    });
}

void BombProjectile::Blast(const Ref<CharacterController>& hero) {
  if (!hero || !_explosion) return;  // a bomb of a hero who is gone makes no blast
  Explosion& blast = Instantiate(*_explosion, GetTransform().Position() + _detonationOffset);
  blast.GetTransform().SetRotation(0);
  blast.SetSource(&hero->GetGameObject());
}

void BombProjectile::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.Layer() != Layer::MonsterAlt && object.Layer() != Layer::Monster) return;
  // With its box off, the bomb can't use it to catch on a second monster.
  if (auto* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  GetTransform().SetParent(&object.GetTransform(), true);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetVelocity({0, 0});
    // A kinematic body doesn't fall, so the bomb stays with its new parent.
    body->SetIsKinematic(true);
  }
}

void BombProjectile::Arm(AudioSource* source) {
  if (source && !GameData::Settings::IsSoundsTurnedOff()) source->Play();
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void ThrowableBomb::Describe(Fields& fields) {
  BombProjectile::Describe(fields);
  fields("_applicableForce", _applicableForce);
  fields("_audioSource", _audioSource).Optional();
}

void ThrowableBomb::Start() {
  if (auto* body = GetComponent<Rigidbody2D>()) body->AddForce(_applicableForce);
  Arm(_audioSource.Get());
}

void DroppableBomb::Start() { Arm(GetComponent<AudioSource>()); }

}  // namespace korvath
