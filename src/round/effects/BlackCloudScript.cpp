/*
 * Steers the cloud by velocity each frame instead of pinning it to the hero: a horizontal speed
 * chases a point offset from him, and a vertical speed swings around a set height. It destroys
 * itself once its character is gone and switches its object off when he slides.
 */
#include "round/effects/BlackCloudScript.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/effects/CompanionMotion.h"

namespace korvath {

KORVATH_COMPONENT(BlackCloudScript);

namespace {
constexpr float kBob = 0.5f;  // the most it rises or sinks a second
}  // namespace

void BlackCloudScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Character", Character).Optional();
  fields("DistDelta", DistDelta);
  fields("FollowSpeed", FollowSpeed);
  fields("Speed", Speed);
  fields("HightDelta", HightDelta);
}

void BlackCloudScript::Update() {
  if (!Character) {
    Destroy(GetGameObject());
    return;
  }
  Transform* hero = Character->CachedTransform();
  if (!hero) return;
  if (Character->Sliding) {
    GetGameObject().SetActive(false);
    return;
  }
  Transform& transform = GetTransform();
  const float dt = Time::DeltaTime();
  const glm::vec3 at = transform.Position();
  const float aim = hero->Position().x + DistDelta;
  _curSpeed = CompanionMotion::HorizontalSpeed(at.x < aim, FollowSpeed, aim, at.x, Speed);
  // Only the vertical acceleration flips at this height, so the cloud overshoots and sways; from
  // rest it takes one second to reach the 0.5 limit.
  if (at.y - hero->Position().y > HightDelta)
    _vertSpeed = std::max(_vertSpeed - kBob * dt, -kBob);
  else
    _vertSpeed = std::min(_vertSpeed + kBob * dt, kBob);
  transform.SetPosition(at + glm::vec3(_curSpeed, _vertSpeed, 0) * dt);
}

}  // namespace korvath
