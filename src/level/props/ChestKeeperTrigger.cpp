/*
 * Makes a waiting biter close its jaws through KeeperClose() on the hero's first entry.
 */
#include "level/props/ChestKeeperTrigger.h"

#include "core/Layers.h"
#include "enemies/MonsterBiter.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ChestKeeperTrigger);

void ChestKeeperTrigger::Describe(Fields& fields) { fields("_MonsterBiter", _MonsterBiter); }

void ChestKeeperTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (_isTriggered || other.GetGameObject().Layer() != Layer::Hero) return;
  // Raised even when no biter is set; the object stays active, so this flag alone stops repeats.
  _isTriggered = true;
  if (_MonsterBiter) _MonsterBiter->KeeperClose();
}

}  // namespace korvath
