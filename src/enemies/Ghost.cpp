/*
 * Glides a monster over the ground by placing it after the ordinary monster step has run. GroundY
 * casts the rays; FixedUpdate then adds the ground's change in height and a bob from a curve, or
 * sinks when no ray hits. Start puts the ghost on the ground and keeps that height as the first
 * reference.
 */
#include "enemies/Ghost.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(Ghost);

namespace {
constexpr float kRayLength = 1000;
constexpr uint32_t kGroundMask = 1u << 8;
constexpr float kSinkSpeed = 6;  // units a second with no ground below
}  // namespace

void Ghost::Describe(Fields& fields) {
  Monster::Describe(fields);
  fields("_xVelocityKeep", _xVelocityKeep).Range(0, 1);
  fields("_velocity", _velocity);
  fields("_speed", _speed);
  fields("_divisor", _divisor).Above(0);
}

// The highest ground under the ghost's middle and under two corners of its box.
std::optional<float> Ghost::GroundY() const {
  const glm::vec2 at = GetTransform().Position();
  const BoxCollider2D* box = GetComponent<BoxCollider2D>();
  const glm::vec2 half = box ? box->Size() * 0.5f : glm::vec2(0, 0);
  std::optional<float> ground;
  // A ghost at (10, 5) with a box of 2 by 4 casts from (10, 5), (11, 7) and (9, 3), which covers
  // both sides; without a box all three rays start from the middle.
  for (const glm::vec2 origin : {at, at + half, at - half}) {
    const RaycastHit2D hit = Physics2D::Raycast(origin, {0, -1}, kRayLength, kGroundMask);
    if (hit && (!ground || hit.point.y > *ground)) ground = hit.point.y;
  }
  return ground;
}

void Ghost::Start() {
  Monster::Start();
  _previousGroundY = GroundY().value_or(0);
  glm::vec3 at = GetTransform().Position();
  at.y = _previousGroundY;
  GetTransform().SetPosition(at);
}

void Ghost::FixedUpdate() {
  Monster::FixedUpdate();
  const float step = Time::FixedDeltaTime();
  _elapsedTime += step;
  Transform& transform = GetTransform();
  glm::vec3 at = transform.Position();
  Rigidbody2D* body = GetComponent<Rigidbody2D>();
  if (const std::optional<float> ground = GroundY(); !ground) {
    if (!_isFalling) {
      _elapsedTime = 0;
      _isFalling = true;
    }
    at.y -= kSinkSpeed * step;
    transform.SetPosition(at);
  } else {
    if (_isFalling) {
      // Forgets the height from before the gap. Otherwise ground that went from 2 to 5 would lift
      // the ghost by 3 in a single step.
      _previousGroundY = *ground;
      _isFalling = false;
    }
    at.y += _velocity.Evaluate(_elapsedTime / _divisor) * _speed * step + (*ground - _previousGroundY);
    transform.SetPosition(at);
    if (body) body->SetPosition({at.x, at.y});
    _previousGroundY = *ground;
    if (at.y < *ground) _elapsedTime = 0;
  }
  // The sideways speed fades by a constant factor per step, at 0.9 from 10 to 9 to 8.1. The
  // vertical speed is cleared so that the placement above alone sets the height.
  if (body) body->SetVelocity({body->Velocity().x * _xVelocityKeep, 0});
}

}  // namespace korvath
