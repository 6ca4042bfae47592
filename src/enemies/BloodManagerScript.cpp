/*
 * Forwards a hit burst to the particles manager, with the arguments swapped round; without a
 * manager nothing happens.
 */
#include "enemies/BloodManagerScript.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(BloodManagerScript);

void BloodManagerScript::BloodSpawn(int count, glm::vec3 pos) {
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->Shot(pos, count);
}

}  // namespace korvath
