#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// The death most orcs get: a burst of blood (white where blood is off, or for a knife of the three white-knife
/// helmets), the gore piece if the template has one, a flash, and the body thrown off the road, spinning, falling
/// through the ground.
class DefaultDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
};

}  // namespace korvath
