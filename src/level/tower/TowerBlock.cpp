/*
 * Fills in a tower piece's `Connection` from its described fields; Destr destroys the whole
 * object, not just this component.
 */
#include "level/tower/TowerBlock.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(TowerBlock);

void TowerBlock::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Connection", Connection);
}

void TowerBlock::Destr() { Destroy(GetGameObject()); }

}  // namespace korvath
