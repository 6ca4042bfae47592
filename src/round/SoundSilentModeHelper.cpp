/*
 * Collects the tree's sound players once on waking, then applies the stored switch to them at each
 * UpdateState call.
 */
#include "round/SoundSilentModeHelper.h"

#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(SoundSilentModeHelper);

void SoundSilentModeHelper::Awake() {
  for (AudioSource* source : GetGameObject().GetComponentsInChildren<AudioSource>(true)) {
    // The two lists share an index; a player destroyed later keeps its slot so the rest still
    // match.
    _audioSources.emplace_back(source);
    _volumes.push_back(source->Volume());
  }
  _collected = true;
  UpdateState();
}

void SoundSilentModeHelper::UpdateState() {
  // A call before Awake does nothing; Awake applies the switch itself.
  if (!_collected) return;
  const bool mute = GameData::Settings::IsSoundsTurnedOff();
  for (size_t i = 0; i < _audioSources.size(); ++i) {
    AudioSource* source = _audioSources[i].Get();
    if (!source) continue;
    if (mute) {
      _volumes[i] = source->Volume();
      source->SetVolume(0);
    } else {
      source->SetVolume(_volumes[i]);
    }
  }
}

}  // namespace korvath
