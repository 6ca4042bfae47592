/*
 * Fixes the order of a bursting death, leaving the particles to the subclass's Burst.
 */
#include "enemies/deaths/BodyDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

void BodyDeathEffect::Describe(Fields& fields) {
  DeathEffect::Describe(fields);
  fields("_body", _body).Optional();
}

void BodyDeathEffect::Apply(GameObject*, DeathType) {
  if (ParticlesManager* particles = ParticlesManager::Instance()) Burst(*particles, GetTransform().Position());
  // False leaves the kinematic setting as it was, so a dynamic body still falls.
  Vanish(false);
  if (_body) _body->SetActive(false);
}

}  // namespace korvath
