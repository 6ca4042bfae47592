/*
 * Moves the coin after its hero frame by frame: CompanionMotion supplies the horizontal speed and
 * the new height, while z stays as it was. Without a hero the object destroys itself; without the
 * hero's cached transform it stays put for that frame.
 */
#include "round/effects/PiggyCoinEffectScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/effects/CompanionMotion.h"

namespace korvath {

KORVATH_COMPONENT(PiggyCoinEffectScript);

namespace {
constexpr float kSeat = 0.6f;  // units over the hero's feet
}  // namespace

void PiggyCoinEffectScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Character", Character).Optional();
  fields("DistDelta", DistDelta);
  fields("FollowSpeed", FollowSpeed);
  fields("Speed", Speed);
  fields("Acceleration", Acceleration).AtLeast(0);
}

void PiggyCoinEffectScript::Update() {
  if (!Character) {
    Destroy(GetGameObject());
    return;
  }
  Transform* hero = Character->CachedTransform();
  if (!hero) return;
  Transform& transform = GetTransform();
  const float dt = Time::DeltaTime();
  const glm::vec3 at = transform.Position();
  // DistDelta is signed, so the default of -0.7 aims to the left: with the hero at x 5 the coin
  // heads for 4.3.
  const float aim = hero->Position().x + DistDelta;
  const float x = at.x + CompanionMotion::HorizontalSpeed(at.x != aim, FollowSpeed, aim, at.x, Speed) * dt;
  const float y = CompanionMotion::Seated(*Character, at, kSeat, Acceleration, _curVertSpeed, dt);
  transform.SetPosition({x, y, at.z});
}

}  // namespace korvath
