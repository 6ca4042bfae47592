#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;

/// The iron ball of an orc's flail: it knocks a hero it hits back hard, shakes the camera and clanks. A spiked
/// ball does not knock him back.
class OrkFlailHead final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  bool _isSpiked = false;
};

}  // namespace korvath
