#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ParticleSystem;
class Rigidbody2D;

/// A creature of the lava that leaps out of it, falls back, rests for `_pauseTime` and leaps again. Its first
/// leap waits `_startDelay`, again each time its block comes back. It kills through its trigger's layer.
class LavaMonster final : public Component {
 public:
  void Jump();
  /// Back to rest at its start, held still until the next leap.
  void Pause();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  glm::vec3 _startLocalPosition{0, 0, 0};
  Ref<Rigidbody2D> _rigidbody;
  glm::vec2 _jumpForce{0, 900};
  bool _isJumping = false;
  bool _isPause = false;
  float _pauseTime = 1.5f;
  float _pauseTimer = 0;
  Ref<ParticleSystem> _lavaSplashParticles;
  float _startDelay = 0;
  float _leftDelay = 0;
  bool _enabledOnce = false;
};

}  // namespace korvath
