#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Animator;
class ParticleSystem;

/// One slab of a lava bridge: "DropDown" sinks it into the lava, which splashes `_timer` seconds later;
/// "Idle" holds it in place.
class LavaBridgeBlockScript final : public Component {
 public:
  void DropDown();
  void ReturnToStart();
  void LavaSplash();

  void Describe(Fields& fields) override;

 private:
  void Update() override;

  Ref<Animator> _animator;
  Ref<ParticleSystem> _particles;
  float _timer = 0.4f;
  float _curTimer = 0;
};

}  // namespace korvath
