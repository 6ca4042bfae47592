#pragma once
#include "core/Layers.h"
#include "core/data/GameDataSettings.h"
#include "enemies/Monster.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace korvath {

/// What the creatures and shots of the spells do with what they touch: a monster is one on a monsters' layer with
/// a `Monster`; a barrel is sent "Trig".
namespace SpellTargets {

inline bool OnMonsterLayer(const GameObject& object) {
  return object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster;
}

inline Monster* MonsterOf(GameObject& object) {
  return OnMonsterLayer(object) ? object.GetComponent<Monster>() : nullptr;
}

/// Plays `clip` once on `source` unless sounds are off.
inline void PlayOnce(AudioSource* source, AudioClip* clip) {
  if (source && clip && !GameData::Settings::IsSoundsTurnedOff()) source->PlayOneShot(*clip);
}

}  // namespace SpellTargets
}  // namespace korvath
