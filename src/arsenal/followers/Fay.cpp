/*
 * Places the fay three units to the right of the current hero and three above him; without a hero
 * she stays where she is.
 */
#include "arsenal/followers/Fay.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(Fay);

void Fay::ResetPosition() {
  const CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  const glm::vec3 at = hero->GetTransform().Position() + glm::vec3(3, 3, 0);
  GetTransform().SetPosition({at.x, at.y, kStartDepth});
}

}  // namespace korvath
