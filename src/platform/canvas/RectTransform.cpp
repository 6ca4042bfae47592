/*
 * Resolves anchors, pivot and sizeDelta against the parent's rectangle and converts points between
 * canvas and local space. Arrange does the resolving: it stores the size, writes the transform's
 * local position and remembers that position in `_written`. A later difference between the two is
 * a move made elsewhere, which AnchoredPosition reports and the next Arrange absorbs. New anchors
 * or a new sizeDelta show in Size and the corners only after another Arrange.
 */
#include "platform/canvas/RectTransform.h"

#include <glm/geometric.hpp>

#include "platform/canvas/Canvas.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(RectTransform);

void RectTransform::Describe(Fields& fields) {
  fields("anchorMin", _anchorMin);
  fields("anchorMax", _anchorMax);
  fields("pivot", _pivot);
  fields("anchoredPosition", _anchoredPosition);
  fields("sizeDelta", _sizeDelta);
}

// Adds what the transform has moved since the last write: stored 10, written 110 and now at 115
// gives 15. Before the first layout there is no written position to compare with, so the stored
// value stands.
glm::vec2 RectTransform::AnchoredPosition() const {
  if (!_placed) return _anchoredPosition;
  glm::vec3 local = GetTransform().LocalPosition();
  return _anchoredPosition + glm::vec2(local) - _written;
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  if (_placed) {
    // Moves the transform at once, so the element is in place before the next layout.
    Transform& transform = GetTransform();
    glm::vec3 local = transform.LocalPosition();
    glm::vec2 moved = glm::vec2(local) + (position - AnchoredPosition());
    transform.SetLocalPosition({moved.x, moved.y, local.z});
    // Records the new position as the layout's own, so the next Arrange does not count this move a
    // second time.
    _written = moved;
  }
  _anchoredPosition = position;
}

// Offsets (10, 10) and (110, 60) with a centred pivot give sizeDelta (100, 50) and position (60,
// 35).
void RectTransform::SetOffsets(glm::vec2 offsetMin, glm::vec2 offsetMax) {
  _sizeDelta = offsetMax - offsetMin;
  SetAnchoredPosition(offsetMin + _sizeDelta * _pivot);
}

void RectTransform::SetSize(glm::vec2 size) {
  glm::vec2 span = _size - _sizeDelta;  // what the anchors give
  // With a span of 300, a size of 350 leaves a sizeDelta of 50. `_size` is updated as well, so
  // Size() answers at once and a second call finds the same span.
  _sizeDelta = size - span;
  _size = size;
}

void RectTransform::Arrange(const Rect& parent) {
  Transform& transform = GetTransform();
  glm::vec3 local = transform.LocalPosition();
  // Has to come before `_written` is overwritten below, or the move would be lost.
  if (_placed) _anchoredPosition += glm::vec2(local) - _written;  // someone moved it since
  glm::vec2 parentSize = parent.Size();
  glm::vec2 anchorsMin = parent.min + _anchorMin * parentSize;
  glm::vec2 anchorsMax = parent.min + _anchorMax * parentSize;
  // Along one axis, a parent from 0 to 400 with anchors 0.25 and 0.75 gives 100 and 300; sizeDelta
  // 20 makes the size 220. With pivot 0.5 and anchored position 10, the reference is 200 and the
  // written position 210.
  _size = anchorsMax - anchorsMin + _sizeDelta;
  glm::vec2 reference = anchorsMin + (anchorsMax - anchorsMin) * _pivot;
  _written = reference + _anchoredPosition;
  _placed = true;
  if (glm::vec2(local) != _written) transform.SetLocalPosition({_written.x, _written.y, local.z});
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
  Rect rect = LocalRect();
  const Transform& transform = GetTransform();
  return {transform.TransformPoint(rect.min), transform.TransformPoint({rect.min.x, rect.max.y}),
          transform.TransformPoint(rect.max), transform.TransformPoint({rect.max.x, rect.min.y})};
}

Rect RectTransform::CanvasRect() const {
  auto corners = CanvasCorners();
  // Starts from a real corner, since starting from zero would pull the origin into the bounds.
  Rect bounds{corners[0], corners[0]};
  for (glm::vec2 corner : corners) {
    bounds.min = glm::min(bounds.min, corner);
    bounds.max = glm::max(bounds.max, corner);
  }
  return bounds;
}

glm::vec2 RectTransform::CanvasToLocal(glm::vec2 point) const { return GetTransform().InverseTransformPoint(point); }

bool RectTransform::ContainsCanvasPoint(glm::vec2 point) const {
  glm::vec2 scale = GetTransform().LossyScale();
  // A scale of zero has no inverse, so such an element contains no point.
  if (scale.x == 0 || scale.y == 0) return false;
  return LocalRect().Contains(CanvasToLocal(point));
}

// Walks to the top without stopping at the first canvas, so with nested canvases the outermost one
// is returned.
Canvas* RectTransform::RootCanvas() const {
  Canvas* found = nullptr;
  for (const Transform* at = &GetTransform(); at; at = at->Parent())
    if (Canvas* canvas = at->GetGameObject().GetComponent<Canvas>()) found = canvas;
  return found;
}

}  // namespace korvath
