#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

/// A ghost bursts into pale blue cubes; its shroud vanishes and what is left drifts on.
class BlueGhostDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
  void Describe(Fields& fields) override;

 private:
  Ref<GameObject> _body;
};

}  // namespace korvath
