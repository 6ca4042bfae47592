/*
 * Steers the snow emitter each frame so that its flakes combine a fixed fall with a share of the
 * hero's horizontal speed.
 */
#include "level/downhill/CameraSnow.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(CameraSnow);

void CameraSnow::Describe(Fields& fields) {
  fields("_particles", _particles);
  fields("_curve", _curve);
}

void CameraSnow::Start() {
  if (!_particles) return;
  // Must be read before the first steering in Update, which overwrites both the direction and the
  // speed it comes from.
  _fallSpeed = _particles->Speed().y * std::sin(glm::radians(_particles->Direction()));
}

void CameraSnow::Update() {
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || !_particles) return;
  if (!_playerRigidbody) {
    _playerRigidbody = hero->Rigidbody;
    return;
  }
  const float x = _curve.Evaluate(0) * _playerRigidbody->Velocity().x;
  const float y = _fallSpeed;
  // With x = -3 and y = -4 the direction is about -127 degrees, the speed 5 and its range 4 to 6.
  _particles->SetDirection(glm::degrees(std::atan2(y, x)));
  const float speed = std::sqrt(x * x + y * y);
  _particles->SetSpeed({speed * 0.8f, speed * 1.2f});
}

}  // namespace korvath
