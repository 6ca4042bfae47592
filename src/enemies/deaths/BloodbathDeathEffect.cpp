#include "enemies/deaths/BloodbathDeathEffect.h"

#include "enemies/BloodManagerScript.h"
#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BloodbathDeathEffect);

void BloodbathDeathEffect::Apply(GameObject*, DeathType) {
  const glm::vec3 position = GetTransform().Position();
  BloodManagerScript::BloodSpawn(30, position);
  // The cubes come out where the burst has just moved the shared emitter.
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->BloodCubes(15);
  Vanish(true);
}

}  // namespace korvath
