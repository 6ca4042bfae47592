#include "level/props/Rotate.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(Rotate);

namespace {
constexpr float kDegreesPerSecond = 100;
}

void Rotate::Describe(Fields&) {}

void Rotate::Start() {
  angle = {0, 0, GetTransform().LocalRotation()};
  _width = GetTransform().LocalScale().x;
}

// A flat world has no depth to turn in: the turn about y shows as the width narrowing to nothing and widening
// again mirrored.
void Rotate::Update() {
  angle.y = std::fmod(angle.y + kDegreesPerSecond * Time::DeltaTime(), 360.0f);
  const glm::vec2 scale = GetTransform().LocalScale();
  GetTransform().SetLocalScale({_width * std::cos(glm::radians(angle.y)), scale.y});
}

}  // namespace korvath
