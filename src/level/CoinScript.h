#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class AudioSource;
class Rigidbody2D;

/// A thrown coin: it flies on a random arc with a spin and, after its lifetime, is credited to the round with a
/// burst of sparkles. Pooled coins go back to their pool; others are destroyed.
class CoinScript final : public Component {
 public:
  float VertForce = 300;
  float LifeTime = 1.2f;
  float LifeTimer = 0;
  int CoinPrice = 1;
  bool IsInPool = false;

  bool IsSmallCoin() const { return _isSmallCoin; }
  /// Throws the coin from where it is.
  void Shot();
  void ReturnToStart();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Ref<AudioSource> _audioSource;
  Ref<Rigidbody2D> _rigidbody;
  float _x = 0, _y = 0, _t = 0;
  bool _isSmallCoin = true;
  Ref<Animator> _anim;
};

}  // namespace korvath
