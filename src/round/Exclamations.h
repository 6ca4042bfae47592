#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class AudioClip;
class AudioSource;
class CharacterController;

/// The hero's voice: a shout when he races along, a scream near an obstacle. Reached through `Instance`, set
/// when it starts.
class Exclamations final : public Component {
 public:
  static inline Ref<Exclamations> Instance;

  /// A shout `_exclamTimeout` seconds of real time from now, if the hero is still fast then; dropped while the
  /// last shout cools down, and a pending one is replaced.
  void Schedule(CharacterController& hero);
  void Scream();
  void Stop();
  /// The pending shout, which the hero's deaths cancel.
  RoutineHandle& Pointer() { return _pointer; }

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnDestroy() override;
  void Exclamation();
  void PlayRandom(const std::vector<Ref<AudioClip>>& clips);

  Ref<AudioSource> _audioSource;
  RoutineHandle _pointer;
  float _exclamTimeout = 0.3f;
  float _exclamCooldown = 4;
  bool _isCooldown = false;
  std::vector<Ref<AudioClip>> _exclamSounds;
  std::vector<Ref<AudioClip>> _screamSounds;
  Ref<CharacterController> _character;
};

}  // namespace korvath
