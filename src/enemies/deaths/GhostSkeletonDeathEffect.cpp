/*
 * Supplies the burst step that BodyDeathEffect::Apply calls before hiding the body: 20 ghost
 * cubes.
 */
#include "enemies/deaths/GhostSkeletonDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(GhostSkeletonDeathEffect);

namespace {
constexpr int kCubes = 20;
}

void GhostSkeletonDeathEffect::Burst(ParticlesManager& particles, glm::vec3 at) { particles.GhostCubes(at, kCubes); }

}  // namespace korvath
