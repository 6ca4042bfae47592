#pragma once
#include <glm/vec3.hpp>

#include "core/CoroutinesHolder.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ParticleSystem;
class Rigidbody2D;

/// A drop poured by a boiler: it swells out of the spout over `_birthtime`, hangs weightless for most of it,
/// falls, splashes into the lava and goes back into its boiler when `_lifetime` is over. Its trigger's layer
/// is what kills the hero.
class LavaDrop final : public Component {
 public:
  /// Back into the boiler: hidden, at its start, weightless until its next birth is nearly done.
  void ReturnToStart();

  void Describe(Fields& fields) override;

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void HoldWeightless();
  void ShowBirth();

  Ref<Rigidbody2D> _rigidbody2D;
  float _birthtime = 0.5f;
  float _lifetime = 3;
  Ref<ParticleSystem> _lavaSplashParticles;
  float _birthSpeed = 2;
  float _offset = -1;
  float _remainingLifetime = 0;
  float _gravityScale = 1;  // the authored scale, restored after every birth
  glm::vec3 _startPos{0, 0, 0};
  RoutineHandle _coroutinePointer;
};

}  // namespace korvath
