/*
 * Turns trigger contacts into messages sent by name: DeathAhead to an object on the hero layer,
 * Detonate to one with the TNT tag. The receiver's type is not needed here, but the names must
 * match its handlers.
 */
#include "enemies/MonsterWeapon.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(MonsterWeapon);

void MonsterWeapon::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("HitSound", HitSound).Optional();
}

void MonsterWeapon::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::Hero) {
    object.SendMessage("DeathAhead");
    PlayHit();
  }
  // Checked independently of the layer, so an object matching both tests gets both messages.
  if (object.CompareTag(Tags::Tnt)) {
    object.SendMessage("Detonate");
    PlayHit();
  }
}

void MonsterWeapon::PlayHit() {
  auto* source = GetComponent<AudioSource>();
  // The sound setting is read at each hit.
  if (source && HitSound && !GameData::Settings::IsSoundsTurnedOff()) source->PlayOneShot(*HitSound);
}

}  // namespace korvath
