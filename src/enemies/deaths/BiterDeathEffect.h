#pragma once
#include "enemies/deaths/DeathEffect.h"

namespace korvath {

class BoxCollider2D;
class MonsterBiter;
class Rigidbody2D;

/// A killed biter: its jaws go still, its body falls through the ground and steps back behind the road.
class BiterDeathEffect final : public DeathEffect {
 public:
  void Apply(GameObject* source, DeathType deathType) override;
  void Describe(Fields& fields) override;

 private:
  Ref<MonsterBiter> _biterComponent;
  Ref<BoxCollider2D> _boxCollider;
  Ref<Rigidbody2D> _rigidbody;
};

}  // namespace korvath
