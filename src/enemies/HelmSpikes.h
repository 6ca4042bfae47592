#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;

/// Spikes on a helmet, pointing at the hero: a hero who dashes into them dies from the front; one who only walks
/// into them passes.
class HelmSpikes final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
};

}  // namespace korvath
