/*
 * Listens for completed worlds and reports an achievement when the world is the wanted one.
 */
#include "progression/objectives/ObjectiveCompleteWorldHandler.h"

#include "level/LevelController.h"

namespace korvath {

// The event holds this handler by pointer, so it must be removed before the object goes.
ObjectiveCompleteWorldHandler::~ObjectiveCompleteWorldHandler() { Activate(false); }

void ObjectiveCompleteWorldHandler::Activate(bool flag) {
  if (flag)
    LevelController::WorldComplete.Add(this, &ObjectiveCompleteWorldHandler::LevelControllerOnWorldComplete);
  else
    LevelController::WorldComplete.Remove(this, &ObjectiveCompleteWorldHandler::LevelControllerOnWorldComplete);
}

void ObjectiveCompleteWorldHandler::LevelControllerOnWorldComplete(WorldName world) {
  // Other worlds are ignored; the handler goes on listening after a match.
  if (world == _worldName) Achieve();
}

}  // namespace korvath
