/*
 * Passes monsters that enter the head's trigger on to Flail::Attack.
 */
#include "arsenal/weapons/FlailHead.h"

#include "arsenal/weapons/Flail.h"
#include "arsenal/weapons/MeleeHitArea.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(FlailHead);

void FlailHead::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_flail", _flail);
}

void FlailHead::OnTriggerEnter2D(Collider2D& other) {
  // MeleeHitArea also sets off barrels, so it has to run before the flail link is looked at.
  Monster* monster = MeleeHitArea(other);
  if (monster && _flail) _flail->Attack(monster);
}

}  // namespace korvath
