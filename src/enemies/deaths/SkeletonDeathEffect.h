#pragma once
#include "enemies/deaths/BodyDeathEffect.h"

namespace korvath {

/// A skeleton falls apart into white bone blocks; its body parts vanish and what is left keeps falling.
class SkeletonDeathEffect final : public BodyDeathEffect {
 protected:
  void Burst(ParticlesManager& particles, glm::vec3 at) override;
};

}  // namespace korvath
