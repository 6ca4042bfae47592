/*
 * Calls Combat() on its monster whenever the hero enters. There is no latch, so two crossings make
 * two calls; an unset monster is skipped.
 */
#include "level/props/CombatTrigger.h"

#include "core/Layers.h"
#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(CombatTrigger);

void CombatTrigger::Describe(Fields& fields) { fields("Monster", Monster); }

void CombatTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero && Monster) Monster->Combat();
}

}  // namespace korvath
