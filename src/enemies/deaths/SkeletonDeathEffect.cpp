/*
 * Supplies the burst step that BodyDeathEffect::Apply calls before hiding the body: 15 white
 * blocks.
 */
#include "enemies/deaths/SkeletonDeathEffect.h"

#include "enemies/ParticlesManager.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(SkeletonDeathEffect);

namespace {
constexpr int kBlocks = 15;
}

void SkeletonDeathEffect::Burst(ParticlesManager& particles, glm::vec3 at) { particles.WhiteBlocks(at, kBlocks); }

}  // namespace korvath
