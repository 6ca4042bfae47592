#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// A skeleton falls apart into white bone blocks; its body parts vanish and what is left keeps falling.
class SkeletonDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _body;
};

}  // namespace korvath
