/*
 * Turns trigger entries into damage for the spell in `_scroll`, which decides whether a hit
 * counts. It reacts to entry alone, so a monster standing inside is struck again only after it
 * leaves and returns or the collider is switched off and on, as `HeldSpell::StartPulse` does.
 */
#include "arsenal/spells/GreatSwordBladeTrigger.h"

#include "arsenal/spells/Scroll.h"
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(GreatSwordBladeTrigger);

void GreatSwordBladeTrigger::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_hitSound", _hitSound).Optional();
  fields("_scroll", _scroll);
}

void GreatSwordBladeTrigger::Start() { _audioSource = GetComponent<AudioSource>(); }

void GreatSwordBladeTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (!_scroll) return;
  GameObject& object = other.GetGameObject();
  if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) {
    // `Hit` is false for a dead monster or a spell without a hero, so those make no sound, yet the
    // shake below still follows.
    if (Monster* monster = object.GetComponent<Monster>(); monster && _scroll->Hit(*monster)) PlayHit();
    GameplayCamera::Shake();
  } else if (object.Layer() == Layer::Barrel) {
    object.SendMessage("Trig");
    PlayHit();
  }
}

void GreatSwordBladeTrigger::PlayHit() const {
  if (_hitSound && _audioSource && !GameData::Settings::IsSoundsTurnedOff()) _audioSource->PlayOneShot(*_hitSound);
}

}  // namespace korvath
