/*
 * Moves the follower toward its owner by a fixed share of the remaining way in each frame, and
 * does nothing while either of them is missing.
 */
#include "arsenal/followers/Flyer.h"

#include <cmath>

#include "arsenal/followers/Follower.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Flyer);

void Flyer::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_follower", _follower);
  fields("_offset", _offset);
  fields("_horizontalAsymptoticAverage", _horizontalAsymptoticAverage).Range(0, 1);
  fields("_verticalAsymptoticAverage", _verticalAsymptoticAverage).Range(0, 1);
  fields("_verticalDelta", _verticalDelta).AtLeast(0);
}

void Flyer::Update() {
  if (!_follower) return;
  const CharacterController* owner = _follower->Owner();
  if (!owner) return;
  // What moves is the follower's transform, which need not be on the object that holds this
  // component.
  Transform& moved = _follower->CachedTransform();
  const glm::vec3 f = moved.Position();
  const glm::vec3 h = owner->GetTransform().Position();
  const glm::vec3& o = _offset;
  const float a = _horizontalAsymptoticAverage, b = _verticalAsymptoticAverage;
  // The offset is taken off before the blend and put back after it. With offset 2, share 0.1,
  // follower at 5 and hero at 13, the place is 15 and the result 3 * 0.9 + 1.3 + 2 = 6, a tenth of
  // the way.
  const float x = (f.x - o.x) * (1 - a) + h.x * a + o.x;
  const float y = std::abs(h.y - o.y - f.y) > _verticalDelta ? (f.y - o.y) * (1 - b) + h.y * b + o.y : f.y;
  moved.SetPosition({x, y, o.z});
}

}  // namespace korvath
