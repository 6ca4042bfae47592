/*
 * Gives the water a DayNightSpritesController at start, then copies the level controller's x onto
 * its own position in every LateUpdate.
 */
#include "level/tropics/SeaController.h"

#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(SeaController);

void SeaController::Describe(Fields&) {}

// The water darkens with the day's parts like the road does.
void SeaController::Start() {
  // The check keeps a controller that the object already has and avoids adding a second one beside
  // it.
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void SeaController::LateUpdate() {
  glm::vec3 position = GetTransform().Position();
  position.x = LevelController::Instance().CachedTransform().Position().x;
  GetTransform().SetPosition(position);
}

}  // namespace korvath
