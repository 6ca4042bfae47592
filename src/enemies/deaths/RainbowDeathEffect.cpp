/*
 * Spawns a hit burst of 50 at the monster's position, then removes the body, kinematic so that it
 * does not fall.
 */
#include "enemies/deaths/RainbowDeathEffect.h"

#include "enemies/BloodManagerScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(RainbowDeathEffect);

void RainbowDeathEffect::Apply(GameObject*, DeathType) {
  const glm::vec3 position = GetTransform().Position();
  BloodManagerScript::BloodSpawn(50, position);
  Vanish(true);
}

}  // namespace korvath
