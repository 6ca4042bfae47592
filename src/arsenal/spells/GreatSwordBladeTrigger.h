#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class AudioClip;
class AudioSource;
class Scroll;

/// The damage of a hero-held spell: a trigger that hurts every live monster entering it for its spell, reports
/// the kills to the spell and shakes the camera for anything on the monster layers; it sets off barrels. A blade
/// whose spell is gone does no harm.
class GreatSwordBladeTrigger final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void PlayHit() const;

  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<Scroll> _scroll;
};

}  // namespace korvath
