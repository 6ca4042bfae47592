#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body burns away in one hit burst; a dragon or sun helmet makes it a blaze of fire.
class AshesDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
