#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioClip;
class AudioSource;
class BoulderPartScript;
class GameObject;

/// A stone block of the cave that stands in the hero's way: each dash into its side or strike from below takes
/// one hit; while hits remain a dash bumps the hero back, and the last one breaks it into flying pieces.
class BoulderScript final : public Component {
 public:
  /// Raised once when a boulder breaks, after its pieces are off.
  static inline Event<BoulderScript&> Destroyed;

  int HitPoints() const { return _hitPoints; }
  bool IsHited() const { return _isHited; }
  void DestroyBoulder();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void Hit(bool fromTheSide);

  int _hitPoints = 3;
  Ref<AudioSource> _audioSource;
  Ref<AudioClip> _hitSound;
  Ref<Animator> _flashAnimator;
  bool _isHited = false;
  Ref<GameObject> _solid;
  std::vector<Ref<BoulderPartScript>> _boulderParts;
};

}  // namespace korvath
