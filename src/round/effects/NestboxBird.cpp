/*
 * Flies a bird in two phases: outward in a straight line, spinning and slowing, then, when
 * IsReturning says so, back towards its hero until it is close enough to be destroyed. Initialize
 * has to come before the first Update, which destroys a bird without a hero.
 */
#include "round/effects/NestboxBird.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(NestboxBird);

namespace {
constexpr float kHome = 0.5f;      // squared units from the hero at which it is back in its box
constexpr float kSpinsOver = 720;  // degrees of spin before it heads home
constexpr float kDegrees = 3.14159265358979f / 180;
}  // namespace

void NestboxBird::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_minSpeed", _minSpeed).AtLeast(0);
  fields("_maxSpeed", _maxSpeed).AtLeast(0);
  fields("_acceleration", _acceleration).Above(0);
  fields("_returnSpeed", _returnSpeed).Above(0);
  fields("_angularVelocity", _angularVelocity);
}

void NestboxBird::Initialize(CharacterController& nestbox) {
  _nestbox = &nestbox;
  // Between straight up and straight towards negative x: 135 degrees gives a direction of about
  // (-0.71, 0.71). The same angle is the first rotation.
  const int angle = Random::Range(90, 180);
  _speed = Random::Range(_minSpeed, _maxSpeed);
  _launchDirection = {std::cos(static_cast<float>(angle) * kDegrees), std::sin(static_cast<float>(angle) * kDegrees),
                      0};
  _currentAngle = static_cast<float>(angle);
}

void NestboxBird::Update() {
  if (!_nestbox) {
    Destroy(GetGameObject());
    return;
  }
  Transform& transform = GetTransform();
  const float dt = Time::DeltaTime();
  if (IsReturning()) {
    const glm::vec3 home = _nestbox->GetTransform().Position() - transform.Position();
    // The direction is worked out anew each frame, so the bird follows a hero who moves.
    transform.SetPosition(transform.Position() + glm::normalize(home) * _returnSpeed * dt);
    transform.SetRotation(0);
    // Compared squared, so 0.5 means about 0.71 units, measured from where the bird stood before
    // this frame's step.
    if (glm::dot(home, home) < kHome) Destroy(GetGameObject());
    return;
  }
  transform.SetPosition(transform.Position() + _launchDirection * _speed * dt);
  transform.SetRotation(_currentAngle);
  _speed -= _acceleration * dt;
  // The launch angle counts towards the 720: from 135 at 360 degrees a second the spin ends after
  // about 1.6 seconds. The flag then holds the angle at 0.
  if (_currentAngle > kSpinsOver) {
    _currentAngle = 0;
    _isAngleFixed = true;
  } else if (!_isAngleFixed) {
    _currentAngle += _angularVelocity * dt;
  }
}

}  // namespace korvath
