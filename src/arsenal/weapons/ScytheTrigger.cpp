/*
 * Passes monsters that enter the blade's trigger on to ScytheWeapon::Attack.
 */
#include "arsenal/weapons/ScytheTrigger.h"

#include "arsenal/weapons/MeleeHitArea.h"
#include "arsenal/weapons/ScytheWeapon.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(ScytheTrigger);

void ScytheTrigger::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_weapon", _weapon);
}

void ScytheTrigger::OnTriggerEnter2D(Collider2D& other) {
  // Also sets off barrels, so it runs whether or not a scythe is linked.
  Monster* monster = MeleeHitArea(other);
  if (monster && _weapon) _weapon->Attack(monster);
}

}  // namespace korvath
