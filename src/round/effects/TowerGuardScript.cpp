/*
 * Runs the archer in one of three states: following the hero and shooting, seated on him as a
 * child object during a slide, or knocked off for good once he dies. Update picks the state and
 * fires the arrows, while OnTriggerStay2D counts down the _fireTimer that Update tests. The guard
 * destroys itself when its player reference is empty, even after being knocked off.
 */
#include "round/effects/TowerGuardScript.h"

#include <algorithm>

#include "core/Tags.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/effects/CompanionMotion.h"
#include "round/effects/GuardArrow.h"

namespace korvath {

KORVATH_COMPONENT(TowerGuardScript);

namespace {
constexpr float kSeat = 0.9f;          // units over the hero's feet
constexpr float kComboSpeedUp = 1.5f;  // seconds taken off the shot interval at a full combo
}  // namespace

void TowerGuardScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Player", Player).Optional();
  fields("DistDelta", DistDelta);
  fields("FollowSpeed", FollowSpeed);
  fields("Speed", Speed);
  fields("Acceleration", Acceleration).AtLeast(0);
  fields("MaxCombo", MaxCombo).Above(0);
  fields("GuardArrow", _guardArrow);
  fields("_fireRate", _fireRate).Above(0);
  fields("_downhillPosition", _downhillPosition);
}

void TowerGuardScript::Start() { _rigidbody = GetComponent<Rigidbody2D>(); }

void TowerGuardScript::KnockOff() {
  _isDownhillPosition = false;
  GetTransform().SetParent(nullptr, true);
  _isDead = true;
  if (!_rigidbody) return;
  // The body has to stop being kinematic before the torque and force are applied, since a
  // kinematic body does not respond to them.
  _rigidbody->SetIsKinematic(false);
  _rigidbody->AddTorque(static_cast<float>(Random::Range(-1000, -500)));
  _rigidbody->AddForce({200, static_cast<float>(Random::Range(100, 300))});
}

void TowerGuardScript::Update() {
  if (!Player) {
    Destroy(GetGameObject());
    return;
  }
  // Tested ahead of the hero's own death, so KnockOff and its random push happen once and physics
  // alone moves the guard afterwards.
  if (_isDead) return;
  if (Player->IsDead) {
    KnockOff();
    return;
  }
  Transform* hero = Player->CachedTransform();
  if (!hero) return;
  Transform& transform = GetTransform();
  if (Player->Sliding) {
    // Parenting and placing happen on the first sliding frame; after that the guard moves with its
    // parent and Update has nothing left to do.
    if (!_isDownhillPosition) {
      if (_rigidbody) _rigidbody->SetIsKinematic(true);
      transform.SetParent(hero, false);
      transform.SetLocalPosition(_downhillPosition);
      transform.SetLocalScale({0.5f, 0.5f});
      _isDownhillPosition = true;
    }
    return;
  }
  const float dt = Time::DeltaTime();
  _curCombo = CompanionMotion::SmoothedCombo(_curCombo, dt / 3, MaxCombo);
  // A shot that falls due during a slide waits, because Update returns before this point while the
  // timer may go on counting.
  if (_fireTimer <= 0 && _guardArrow) {
    Instantiate(*_guardArrow, transform.Position());
    // With _fireRate 2 and MaxCombo 10, a _curCombo of 5 gives 2 - 1.5 * 5 / 10 = 1.25 seconds,
    // and a full combo gives 0.5.
    _fireTimer = _fireRate - kComboSpeedUp * _curCombo / MaxCombo;
  }
  const glm::vec3 at = transform.Position();
  const float aim = hero->Position().x + DistDelta;
  const float x = at.x + CompanionMotion::HorizontalSpeed(at.x != aim, FollowSpeed, aim, at.x, Speed) * dt;
  const float y = CompanionMotion::Seated(*Player, at, kSeat, Acceleration, _curVertSpeed, dt);
  transform.SetPosition({x, y, at.z});
}

// The timer runs only while orcs are within reach, faster with several.
void TowerGuardScript::OnTriggerStay2D(Collider2D& other) {
  // Each monster's collider takes off its own delta, so two of them in reach use up a 2 second
  // interval in about 1 second.
  if (other.GetGameObject().CompareTag(Tags::Monster)) _fireTimer -= Time::DeltaTime();
}

}  // namespace korvath
