/*
 * Passes each opened chest on as one achievement, whichever hero opened it and whatever weapon
 * came out.
 */
#include "progression/objectives/ObjectiveFindHandler.h"

#include "level/ChestScript.h"

namespace korvath {

// Leaves the static event, which would otherwise still call this handler after its end.
ObjectiveFindHandler::~ObjectiveFindHandler() { Activate(false); }

void ObjectiveFindHandler::Activate(bool flag) {
  if (flag)
    ChestScript::Opened.Add(this, &ObjectiveFindHandler::ChestScriptOnOpened);
  else
    ChestScript::Opened.Remove(this, &ObjectiveFindHandler::ChestScriptOnOpened);
}

void ObjectiveFindHandler::ChestScriptOnOpened(ChestScript& /*chest*/, CharacterController& /*hero*/,
                                               WeaponType /*weapon*/) {
  Achieve();
}

}  // namespace korvath
