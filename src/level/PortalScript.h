#pragma once
#include "core/CoroutinesHolder.h"
#include "level/WorldName.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioSource;

/// A world portal in a block: a hero who stays inside it for `_activationTimout` seconds is sent to
/// `_worldName`. An arrival portal (`_isFrom`) opens where the hero comes out and closes by itself.
class PortalScript final : public Component {
 public:
  /// Plays "Open" and, with sounds on, the portal's sound a moment later.
  void OpenPortal();

  bool IsActivated() const { return _activation; }
  WorldName Destination() const { return _worldName; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;
  void PlaySound();

  bool _activation = false;
  float _activationTimout = 1;
  float _activationTimer = 0;
  WorldName _worldName = WorldName::Volcano;
  bool _isFrom = false;
  Ref<Animator> _animator;
  Ref<AudioSource> _audioSource;
  RoutineHandle _closing;
  RoutineHandle _sound;
};

}  // namespace korvath
