/*
 * Drifts a cloud along with the level's speed and wraps it round the level's position.
 * DayNightController sets its alpha from outside, and ResetCloud takes it back to where Start
 * found it.
 */
#include "level/Cloud.h"

#include <cmath>

#include "level/DayNightSpritesController.h"
#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(Cloud);

void Cloud::Describe(Fields& fields) {
  fields("SpeedCoef", SpeedCoef);
  fields("_destroyDist", _destroyDist).Above(0);
}

void Cloud::Start() {
  _startPosition = GetTransform().Position();
  _started = true;
  if (!GetComponent<DayNightSpritesController>()) GetGameObject().AddComponent<DayNightSpritesController>();
}

void Cloud::Update() {
  Transform& transform = GetTransform();
  LevelController& level = LevelController::Instance();
  glm::vec3 position = transform.Position();
  position.x += level.CurSpeed() * SpeedCoef * Time::DeltaTime();
  // In the tutorial clouds are not wrapped and simply drift on.
  if (!GameController::Instance().IsTutorial) {
    const glm::vec3 levelPosition = level.CachedTransform().Position();
    const float d = position.x - levelPosition.x;
    // With a distance of 22 and the level at x = 100, a cloud at 77.5 has d = -22.5 and moves to
    // 122. There it is exactly 22 away, which the strict comparison does not wrap back.
    if (std::abs(d) > _destroyDist) {
      position.x = levelPosition.x - std::copysign(_destroyDist, d);
      position.y = levelPosition.y + static_cast<float>(Random::Range(-10, 10));
    }
  }
  transform.SetPosition(position);
}

void Cloud::SetAlpha(float alpha) {
  // Looked up on first use, so the alpha can be set whether or not Start has run.
  if (!_renderer) _renderer = GetComponent<SpriteRenderer>();
  if (!_renderer) return;
  Color color = _renderer->GetColor();
  color.a = alpha;
  _renderer->SetColor(color);
}

void Cloud::ResetCloud() {
  GetGameObject().SetActive(true);
  // Before Start the stored position is still zero, so the cloud is left where it stands.
  if (_started) GetTransform().SetPosition(_startPosition);
}

}  // namespace korvath
