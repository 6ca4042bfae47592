/*
 * Releases pooled rabbits at the monster's position, then removes the body.
 */
#include "enemies/deaths/RabbitsDeathEffect.h"

#include "enemies/animals/RabbitPullScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(RabbitsDeathEffect);

void RabbitsDeathEffect::Apply(GameObject*, DeathType) {
  const glm::vec3 position = GetTransform().Position();
  // Spawn hands out one more than asked, so 4 gives five rabbits.
  RabbitPullScript::Spawn(4, position);
  Vanish(true);
}

}  // namespace korvath
