#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The orc turns into a wrapped gift box in a white puff and goes on hopping, half as high and resting longer,
/// on the layer the hero passes through.
class GiftDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
