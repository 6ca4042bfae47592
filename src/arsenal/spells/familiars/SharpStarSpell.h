#pragma once
#include "arsenal/spells/familiars/FamiliarSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"

namespace korvath {

class Animator;

/// The sharp star: a spinning golden star flies after the hero and throws little stars at what lies ahead.
class SharpStarSpell final : public FamiliarSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::SharpStar; }
  void Describe(Fields& fields) override;

 private:
  void Start() override;

  Ref<FlyingFollower> _starPref;
};

/// The star itself: it spins at every tick of its shot timer, whether it throws or not.
class SharpStar final : public FlyingFollower {
 public:
  void Shot(bool repeat, bool ultimate) override;

 private:
  void Start() override;

  Ref<Animator> _animator;
};

/// A thrown little star, spent on its first monster.
class SharpStarProjectile final : public SpentShot {};

}  // namespace korvath
