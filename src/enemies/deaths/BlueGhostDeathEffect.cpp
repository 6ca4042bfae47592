/*
 * Supplies the burst step that BodyDeathEffect::Apply calls before hiding the body: 20 blue ghost
 * cubes.
 */
#include "enemies/deaths/BlueGhostDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(BlueGhostDeathEffect);

namespace {
constexpr int kCubes = 20;
}

void BlueGhostDeathEffect::Burst(ParticlesManager& particles, glm::vec3 at) { particles.GhostBlueCubes(at, kCubes); }

}  // namespace korvath
