/*
 * Passes monsters that enter the lance head's trigger on to Lance::Attack.
 */
#include "arsenal/weapons/LanceHead.h"

#include "arsenal/weapons/Lance.h"
#include "arsenal/weapons/MeleeHitArea.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(LanceHead);

void LanceHead::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_weapon", _weapon);
}

void LanceHead::OnTriggerEnter2D(Collider2D& other) {
  // Called before the weapon link is tested because it also sets off barrels on touch.
  Monster* monster = MeleeHitArea(other);
  if (monster && _weapon) _weapon->Attack(monster);
}

}  // namespace korvath
