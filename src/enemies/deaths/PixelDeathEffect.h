#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The body breaks into pixels: a white puff and the helmet's hit burst of yellow cubes.
class PixelDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
