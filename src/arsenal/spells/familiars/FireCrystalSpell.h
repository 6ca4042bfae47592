#pragma once
#include "arsenal/spells/familiars/FamiliarSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"

namespace korvath {

/// The fire crystal: a burning crystal flies after the hero and throws three fireballs at every tick of its
/// timer, dashes or not.
class FireCrystalSpell final : public FamiliarSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::FireCrystal; }
  void Describe(Fields& fields) override;

 private:
  void Start() override { Summon(_crystalPref); }

  Ref<FlyingFollower> _crystalPref;
};

class FireCrystal final : public FlyingFollower {
 public:
  void Shot(bool repeat, bool ultimate) override;
  void Describe(Fields& fields) override;

 private:
  Ref<FollowerProjectile> _fireBall1;
  Ref<FollowerProjectile> _fireBall2;
  Ref<FollowerProjectile> _fireBall3;
};

/// One of the crystal's fireballs, spent on its first monster; a volley's fly as straight as the others.
class FireCrystalProjectile final : public SpentShot {
 public:
  FireCrystalProjectile() { _spreadInVolley = false; }
};

}  // namespace korvath
