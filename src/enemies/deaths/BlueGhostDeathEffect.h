#pragma once
#include "enemies/deaths/BodyDeathEffect.h"

namespace korvath {

/// A ghost bursts into pale blue cubes; its shroud vanishes and what is left drifts on.
class BlueGhostDeathEffect final : public BodyDeathEffect {
 protected:
  void Burst(ParticlesManager& particles, glm::vec3 at) override;
};

}  // namespace korvath
