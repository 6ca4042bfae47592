#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body is gone and rabbits hop away from where it stood.
class RabbitsDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
