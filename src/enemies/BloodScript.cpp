#include "enemies/BloodScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(BloodScript);

namespace {
constexpr float kMinLifeTime = 0.1f;
}

void BloodScript::Describe(Fields& fields) {
  fields("VertForce", VertForce).AtLeast(0);
  fields("MaxLifeTime", MaxLifeTime).AtLeast(kMinLifeTime);
  fields("_isBloodCube", _isBloodCube);
}

// The spot is taken when the piece first wakes, which is where it was first handed out.
void BloodScript::Start() {
  _startPos = GetTransform().Position();
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody2D>();
}

void BloodScript::Shot() {
  if (!_rigidbody) _rigidbody = GetComponent<Rigidbody2D>();
  if (!_rigidbody) return;
  _rigidbody->SetVelocity({0, 0});
  LifeTime = Random::Range(kMinLifeTime, MaxLifeTime);
  _x = Random::Range(_isBloodCube ? 0 : -VertForce, VertForce);
  _y = Random::Range(VertForce, VertForce * 2);
  const glm::vec3 force = _v2x * _x + _v2y * _y;
  _rigidbody->AddForce({force.x, force.y});
}

// A piece active without a shot has no life and parks itself at once.
void BloodScript::FixedUpdate() {
  LifeTimer += Time::DeltaTime();
  if (LifeTimer > LifeTime) ReturnToStar();
}

void BloodScript::ReturnToStar() {
  GetTransform().SetPosition(_startPos);
  LifeTimer = 0;
  if (_rigidbody) {
    _rigidbody->SetVelocity({0, 0});
    _rigidbody->SetPosition({_startPos.x, _startPos.y});
  }
  GetGameObject().SetActive(false);
}

}  // namespace korvath
