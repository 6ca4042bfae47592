#include "level/props/BirdScript.h"

#include "core/Layers.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(BirdScript);

namespace {
constexpr float kClimb = 10;       // units a second upward
constexpr float kFlightTime = 10;  // seconds before it is back home
}  // namespace

void BirdScript::Describe(Fields& fields) { fields("Parent", Parent); }

// It takes off from where it sits now: its block may have been laid somewhere new since it last flew.
void BirdScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero || isTriggered) return;
  isTriggered = true;
  _curPos = GetTransform().Position();
  _direction = static_cast<float>(Random::Range(-10, 10));
  _directionVector = {_direction, kClimb, 0};
}

void BirdScript::Update() {
  if (!isTriggered) return;
  _curPos += _directionVector * Time::DeltaTime();
  GetTransform().SetPosition(_curPos);
  _flightTime += Time::DeltaTime();
  if (_flightTime <= kFlightTime) return;
  if (Parent) GetTransform().SetPosition(Parent->GetTransform().Position());
  isTriggered = false;
  _flightTime = 0;
}

}  // namespace korvath
