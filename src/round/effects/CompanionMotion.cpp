/*
 * These functions keep no state of their own: the caller holds the smoothed combo, the position
 * and the vertical speed between frames and passes them in again.
 */
#include "round/effects/CompanionMotion.h"

#include <algorithm>

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "ui/Combo.h"

namespace korvath::CompanionMotion {

float SmoothedCombo(float smoothed, float fall, float most) {
  const float combo = static_cast<float>(Combo::Points().Value());
  if (combo > smoothed)
    smoothed = combo;
  else if (smoothed > 0)
    smoothed -= fall;
  // The cap comes last: with `most` at 10 a combo of 25 gives 10, and the later fall starts from
  // 10.
  return std::min(smoothed, most);
}

float HorizontalSpeed(bool pulled, float followSpeed, float aim, float x, float speed) {
  return pulled ? followSpeed * (aim - x) : speed;
}

float Seated(const CharacterController& hero, glm::vec3 position, float height, float acceleration,
             float& verticalSpeed, float dt) {
  const float heroY = hero.CachedTransform()->Position().y;
  if (position.y - heroY - height <= 0) {
    const float rise = hero.Rigidbody ? hero.Rigidbody->Velocity().y : 0;
    // At or below the seat, only a rising hero moves the companion: it is set on the seat and
    // takes over his speed for the flight.
    if (rise <= 0) return position.y;
    verticalSpeed = rise;
    return heroY + height;
  }
  verticalSpeed -= acceleration * dt;
  return position.y + verticalSpeed * dt;
}

}  // namespace korvath::CompanionMotion
