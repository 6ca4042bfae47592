/*
 * Gives the fire crystal its own shot: three fireballs from three prefabs, in place of the single
 * projectile of FlyingFollower.
 */
#include "arsenal/spells/familiars/FireCrystalSpell.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(FireCrystalSpell);
KORVATH_COMPONENT(FireCrystal);
KORVATH_COMPONENT(FireCrystalProjectile);

void FireCrystalSpell::Describe(Fields& fields) {
  FamiliarSpell::Describe(fields);
  fields("_crystalPref", _crystalPref);
}

void FireCrystal::Describe(Fields& fields) {
  FlyingFollower::Describe(fields);
  fields("_fireBall1", _fireBall1);
  fields("_fireBall2", _fireBall2);
  fields("_fireBall3", _fireBall3);
}

// Does not look at `_stopped`, which is why the crystal throws without a dash. It must start the
// timer again itself, as the base Shot is not called.
void FireCrystal::Shot(bool repeat, bool ultimate) {
  for (const Ref<FollowerProjectile>* ball : {&_fireBall1, &_fireBall2, &_fireBall3}) {
    // An unset fireball is skipped and the others still fly.
    if (!*ball) continue;
    FollowerProjectile& made = Instantiate(**ball, GetTransform().Position());
    made.GetTransform().SetRotation(0);
    made.Initialize(*this, ultimate);
  }
  PlayShotSound();
  if (repeat) StartShotTimer();
}

}  // namespace korvath
