#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body bursts: a hit burst and a spray of blood cubes, and nothing left standing.
class BloodbathDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
