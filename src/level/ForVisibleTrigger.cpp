/*
 * Multiplies the level's shared follow distance by kWidening when the hero enters and divides it
 * by the same factor on exit.
 */
#include "level/ForVisibleTrigger.h"

#include "core/Layers.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ForVisibleTrigger);

namespace {
constexpr float kWidening = 1.5f;
}

void ForVisibleTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  LevelController& level = LevelController::Instance();
  level.SetDistDelta(level.DistDelta() * kWidening);
}

void ForVisibleTrigger::OnTriggerExit2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  LevelController& level = LevelController::Instance();
  // Undoing by division lets overlapping stretches end in either order: 10 grows to 15, then 22.5,
  // and two exits bring it back to 10.
  level.SetDistDelta(level.DistDelta() / kWidening);
}

}  // namespace korvath
