#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioSource;

/// Mutes and unmutes every sound player of its object's tree by the stored sounds switch, restoring the volumes
/// they had when muted.
class SoundSilentModeHelper final : public Component {
 public:
  void UpdateState();

 private:
  void Awake() override;

  std::vector<Ref<AudioSource>> _audioSources;
  std::vector<float> _volumes;
  bool _collected = false;
};

}  // namespace korvath
