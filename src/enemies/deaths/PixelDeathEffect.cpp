/*
 * Layers two bursts of 20 at the same spot, then removes the body.
 */
#include "enemies/deaths/PixelDeathEffect.h"

#include "enemies/BloodManagerScript.h"
#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(PixelDeathEffect);

void PixelDeathEffect::Apply(GameObject*, DeathType) {
  const glm::vec3 position = GetTransform().Position();
  // Without a manager the puff is skipped, but the hit burst and Vanish still follow.
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->WhiteParticles(position, 20);
  BloodManagerScript::BloodSpawn(20, position);
  Vanish(true);
}

}  // namespace korvath
