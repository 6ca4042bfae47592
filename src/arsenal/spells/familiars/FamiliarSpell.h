#pragma once
#include <glm/vec3.hpp>

#include "arsenal/spells/Scroll.h"

namespace korvath {

class FlyingFollower;

/// What the familiar spells share: casting them does nothing; the spell makes its familiar when it starts, puts
/// it at the end of the hero's chain of familiars, and takes it away when it goes. Their kills are counted only.
class FamiliarSpell : public Scroll {
 public:
  void Cast() override {}
  void BreakCast() override {}
  void Use() override {}
  void Interrupt() override {}
  void Kill() override { ++KillCounter; }
  FlyingFollower* Familiar() const { return _familiar.Get(); }

 protected:
  void OnDestroy() override;
  /// Builds the familiar from `original` at the spell's position plus `offset` and joins it to the chain.
  void Summon(const Ref<FlyingFollower>& original, glm::vec3 offset = {0, 0, 0});

 private:
  Ref<FlyingFollower> _familiar;
};

}  // namespace korvath
