#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body pops like a bubble: a white puff and the hit burst of the helmet (white cubes for the birds).
class BubbleDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
