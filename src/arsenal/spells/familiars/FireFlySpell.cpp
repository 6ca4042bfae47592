/*
 * Registers the fire fly and the storm butterfly and describes the prefab each spell summons;
 * flight, shot timing and hits come from FlyingFollower and its projectiles unchanged.
 */
#include "arsenal/spells/familiars/FireFlySpell.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(FireFlySpell);
KORVATH_COMPONENT(FireFly);
KORVATH_COMPONENT(FireFlyProjectile);
KORVATH_COMPONENT(StormButterflySpell);
KORVATH_COMPONENT(StormButterfly);
// Adds no push of its own, so the cloud stays where it was made.
KORVATH_COMPONENT(StormButterflyProjectile);

void FireFlySpell::Describe(Fields& fields) {
  FamiliarSpell::Describe(fields);
  fields("_fireFlyPref", _fireFlyPref);
}

void StormButterflySpell::Describe(Fields& fields) {
  FamiliarSpell::Describe(fields);
  fields("_butterflyPref", _butterflyPref);
}

}  // namespace korvath
