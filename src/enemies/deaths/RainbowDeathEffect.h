#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body goes up in a big hit burst: rainbow sparkles, hearts, bats or steam, after the helmet.
class RainbowDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
