#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// A ghost skeleton bursts into green ghost cubes; its bones vanish and what is left drifts on.
class GhostSkeletonDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _body;
};

}  // namespace korvath
