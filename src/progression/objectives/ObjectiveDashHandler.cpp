/*
 * Passes each `PlayerDashed` event on as one achievement, with no condition of its own.
 */
#include "progression/objectives/ObjectiveDashHandler.h"

#include "round/GameController.h"

namespace korvath {

// Ends the subscription with the object, or a later dash would call into a dead handler.
ObjectiveDashHandler::~ObjectiveDashHandler() { Activate(false); }

void ObjectiveDashHandler::Activate(bool flag) {
  if (flag)
    GameController::PlayerDashed.Add(this, &ObjectiveDashHandler::GameControllerOnPlayerDashed);
  else
    GameController::PlayerDashed.Remove(this, &ObjectiveDashHandler::GameControllerOnPlayerDashed);
}

void ObjectiveDashHandler::GameControllerOnPlayerDashed(CharacterController& /*hero*/) { Achieve(); }

}  // namespace korvath
