/*
 * Shifts a piece of scenery along x by a share of the level's speed and destroys it once it trails
 * too far; in the tutorial it is kept.
 */
#include "level/BackgroundObject.h"

#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(BackgroundObject);

void BackgroundObject::Describe(Fields& fields) {
  fields("SpeedCoef", SpeedCoef);
  fields("_destroyDist", _destroyDist).Above(0);
}

void BackgroundObject::Start() {
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void BackgroundObject::Update() {
  LevelController& level = LevelController::Instance();
  Transform& transform = GetTransform();
  glm::vec3 position = transform.Position();
  // At a level speed of 10 and a coefficient of 0.1 it moves 1 unit a second.
  position.x += level.CurSpeed() * SpeedCoef * Time::DeltaTime();
  transform.SetPosition(position);
  if (GameController::Instance().IsTutorial) return;
  // The difference is signed, so scenery ahead stays: with a limit of 22, a lag of 23 removes it
  // and a lead of 30 does not.
  if (level.CachedTransform().Position().x - position.x > _destroyDist) Destroy(GetGameObject());
}

}  // namespace korvath
