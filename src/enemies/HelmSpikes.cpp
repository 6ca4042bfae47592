/*
 * Kills the hero when he enters the trigger while alive and dashing.
 */
#include "enemies/HelmSpikes.h"

#include "core/Layers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(HelmSpikes);

void HelmSpikes::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_hitSound", _hitSound).Optional();
}

void HelmSpikes::Start() { _audioSource = GetComponent<AudioSource>(); }

void HelmSpikes::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.Layer() != Layer::Hero) return;
  CharacterController* hero = object.GetComponent<CharacterController>();
  // Tested only at the moment of entry: a hero who walks in and begins his dash inside is not
  // caught until he enters again.
  if (hero && !hero->IsDead && hero->IsDashing) hero->DeathAhead();
}

}  // namespace korvath
