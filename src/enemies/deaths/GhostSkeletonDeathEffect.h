#pragma once
#include "enemies/deaths/BodyDeathEffect.h"

namespace korvath {

/// A ghost skeleton bursts into green ghost cubes; its bones vanish and what is left drifts on.
class GhostSkeletonDeathEffect final : public BodyDeathEffect {
 protected:
  void Burst(ParticlesManager& particles, glm::vec3 at) override;
};

}  // namespace korvath
