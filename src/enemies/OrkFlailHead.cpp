/*
 * Answers a trigger overlap with a living hero by knocking him back, playing the hit clip and
 * shaking the camera. A hero already dead gets no response at all.
 */
#include "enemies/OrkFlailHead.h"

#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(OrkFlailHead);

void OrkFlailHead::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_hitSound", _hitSound).Optional();
  fields("_isSpiked", _isSpiked);
}

void OrkFlailHead::Start() { _audioSource = GetComponent<AudioSource>(); }

void OrkFlailHead::OnTriggerEnter2D(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  if (object.Layer() != Layer::Hero) return;
  CharacterController* hero = object.GetComponent<CharacterController>();
  if (!hero || hero->IsDead) return;
  // Only the knock-back depends on the spikes; the sound and the shake follow for both kinds of
  // ball.
  if (!_isSpiked) hero->PowerBump();
  if (_audioSource && _hitSound && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*_hitSound);
  GameplayCamera::Shake();
}

}  // namespace korvath
