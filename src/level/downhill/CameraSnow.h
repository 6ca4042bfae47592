#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"

namespace korvath {

class ParticleSystem;
class Rigidbody2D;

/// The snow that falls across the view in Downhill: its flakes stream past in proportion to the hero's speed.
/// `_curve` at 0 is the share of the hero's horizontal speed the flakes take (negative: they rush back).
class CameraSnow final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  Ref<ParticleSystem> _particles;
  Ref<Rigidbody2D> _playerRigidbody;
  AnimationCurve _curve;
  float _fallSpeed = 0;  // the flakes' own downward speed, from their authored velocity
};

}  // namespace korvath
