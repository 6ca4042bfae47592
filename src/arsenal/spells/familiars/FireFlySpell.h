#pragma once
#include "arsenal/spells/familiars/FamiliarSpell.h"
#include "arsenal/spells/familiars/FlyingFollower.h"

namespace korvath {

/// The fire fly: a glowing fly flies after the hero and spits fireballs at what lies ahead.
class FireFlySpell final : public FamiliarSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::FireFly; }
  void Describe(Fields& fields) override;

 private:
  void Start() override { Summon(_fireFlyPref); }

  Ref<FlyingFollower> _fireFlyPref;
};

class FireFly final : public FlyingFollower {};

/// A spat fireball, spent on its first monster.
class FireFlyProjectile final : public SpentShot {};

/// The storm butterfly: a blue butterfly flies after the hero and leaves thunderclouds that strike every monster
/// that comes under them.
class StormButterflySpell final : public FamiliarSpell {
 public:
  korvath::SpellType SpellType() const override { return korvath::SpellType::StormButterfly; }
  void Describe(Fields& fields) override;

 private:
  void Start() override { Summon(_butterflyPref); }

  Ref<FlyingFollower> _butterflyPref;
};

class StormButterfly final : public FlyingFollower {};

/// A thundercloud left where the butterfly was: it stays put and strikes every live monster that comes into it
/// until its time is up.
class StormButterflyProjectile final : public FollowerProjectile {};

}  // namespace korvath
