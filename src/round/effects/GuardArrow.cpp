/*
 * Gives the arrow one random push in Start, then adds up its age in fixed steps and destroys it
 * once that passes LifeTime.
 */
#include "round/effects/GuardArrow.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(GuardArrow);

void GuardArrow::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("VertForce", VertForce).AtLeast(0);
  fields("LifeTime", LifeTime).Above(0);
}

void GuardArrow::Start() {
  // With VertForce at 100 the push is 100 to 300 along x and 100 to 150 along y.
  if (Rigidbody2D* body = GetComponent<Rigidbody2D>())
    body->AddForce({Random::Range(VertForce, 3 * VertForce), Random::Range(VertForce, 1.5f * VertForce)});
}

void GuardArrow::FixedUpdate() {
  LifeTimer += Time::DeltaTime();
  if (LifeTimer > LifeTime) Destroy(GetGameObject());
}

}  // namespace korvath
