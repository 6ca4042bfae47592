/*
 * Throws a dead body with a random spin and push, after making its collider a trigger so that it
 * falls through what it stood on.
 */
#include "enemies/deaths/Tumble.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/support/Random.h"

namespace korvath {

namespace {
constexpr float kGravityScale = 3;
constexpr int kSpin = 700;
}  // namespace

void Tumble(Rigidbody2D* body, BoxCollider2D* box, int fromX, int toX, int fromY, int toY) {
  if (box) box->SetIsTrigger(true);
  if (!body) return;
  body->SetFreezeRotation(false);
  // Must come before the torque and force, which do not move a kinematic body.
  if (body->IsKinematic()) body->SetIsKinematic(false);
  body->SetGravityScale(kGravityScale);
  body->SetVelocity({0, 0});
  body->AddTorque(static_cast<float>(Random::Range(-kSpin, kSpin)));
  const float x = static_cast<float>(Random::Range(fromX, toX));
  // Equal bounds mean a fixed lift, taken without a draw.
  const float y = static_cast<float>(fromY == toY ? fromY : Random::Range(fromY, toY));
  body->AddForce({x, y});
}

}  // namespace korvath
