#pragma once
#include <glm/vec3.hpp>

namespace korvath {

class CharacterController;

/// The motion the floating companions share: a horizontal pull towards a point beside the hero, and for some a
/// seat above his head that each of his hops throws them off and that they fall back onto.
namespace CompanionMotion {

/// The horizontal speed: `followSpeed` times the way left to `aim` while `pulled`, else the drift `speed`.
float HorizontalSpeed(bool pulled, float followSpeed, float aim, float x, float speed);

/// The new height of a companion seated `height` above the hero, falling at `acceleration` while above it;
/// `verticalSpeed` carries its fall from frame to frame.
float Seated(const CharacterController& hero, glm::vec3 position, float height, float acceleration,
             float& verticalSpeed, float dt);

/// The kill combo as the crown, the tower guard and the light ray follow it: up at once with each kill, down by
/// `fall` a frame while above 0, and never above `most`.
float SmoothedCombo(float smoothed, float fall, float most);

}  // namespace CompanionMotion
}  // namespace korvath
