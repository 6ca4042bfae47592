/*
 * Throws a piece of rubble with a random push and spin, and can put it back where it began. Start
 * records the resting place and the piece's components, but Shot may run before that and then
 * looks the body up itself. Once Start has run, a later enable sends the piece home and switches
 * it off again.
 */
#include "level/BoulderPartScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(BoulderPartScript);

namespace {
constexpr int kCubeForce = 400;  // the fixed sideways range of a blood cube
constexpr int kUpForceLow = 400, kUpForceHigh = 900;
constexpr int kTorque = 50;
constexpr float kMinLifeTime = 0.1f;
}  // namespace

void BoulderPartScript::Describe(Fields& fields) {
  fields("VertForce", VertForce).AtLeast(0);
  fields("MaxLifeTime", MaxLifeTime).AtLeast(kMinLifeTime);
  fields("_isBloodCube", _isBloodCube);
}

void BoulderPartScript::Start() {
  _startPos = GetTransform().Position();
  _boxCollider = GetComponent<BoxCollider2D>();
  SetRigidBody();
  _started = true;
}

void BoulderPartScript::SetRigidBody() { _rigidbody = GetComponent<Rigidbody2D>(); }

// Enabled again after it has flown: back to its place, at rest and hidden until the next break.
void BoulderPartScript::OnEnable() {
  // On the first enable Start has not run and _startPos is still zero; without the flag the piece
  // would jump to the world origin and vanish.
  if (_started) ReturnToStar();
}

void BoulderPartScript::ReturnToStar() {
  GetTransform().SetPosition(_startPos);
  if (_rigidbody) _rigidbody->SetVelocity({0, 0});
  LifeTimer = 0;
  GetGameObject().SetActive(false);
}

void BoulderPartScript::Shot() {
  if (!_rigidbody) SetRigidBody();
  if (!_rigidbody) return;
  if (_boxCollider) _boxCollider->SetEnabled(true);
  // Clears what is left of earlier motion, so the forces below act on a piece at rest.
  _rigidbody->SetVelocity({0, 0});
  LifeTime = Random::Range(kMinLifeTime, MaxLifeTime);
  // VertForce spreads the piece sideways: 200 gives a push between -200 and 200. The upward push
  // comes from the constants alone.
  const float sideways =
      _isBloodCube ? static_cast<float>(Random::Range(-kCubeForce, kCubeForce)) : Random::Range(-VertForce, VertForce);
  const float up = static_cast<float>(Random::Range(kUpForceLow, kUpForceHigh));
  _rigidbody->AddForce({sideways, up});
  _rigidbody->AddTorque(static_cast<float>(Random::Range(-kTorque, kTorque)));
}

void BoulderPartScript::FixedUpdate() { LifeTimer += Time::DeltaTime(); }

}  // namespace korvath
