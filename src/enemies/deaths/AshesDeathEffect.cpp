/*
 * Spawns a hit burst of 40 at the monster's position, then removes the body.
 */
#include "enemies/deaths/AshesDeathEffect.h"

#include "enemies/BloodManagerScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(AshesDeathEffect);

void AshesDeathEffect::Apply(GameObject*, DeathType) {
  const glm::vec3 position = GetTransform().Position();
  BloodManagerScript::BloodSpawn(40, position);
  // Kinematic, so the hidden body stays put instead of falling.
  Vanish(true);
}

}  // namespace korvath
