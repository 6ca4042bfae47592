/*
 * Builds a capsule from two discs and a box, and asks the base for a rebuild when its size or
 * direction changes.
 */
#include "platform/physics/CapsuleCollider2D.h"

#include <algorithm>

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/ShapeSink.h"

namespace korvath {

KORVATH_COMPONENT(CapsuleCollider2D);

void CapsuleCollider2D::SetSize(glm::vec2 size) {
  _size = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  _direction = direction;
  ShapeChanged();
}

void CapsuleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", _size);
  fields("direction", _direction);
}

void CapsuleCollider2D::AddShapes(ShapeSink& sink) const {
  bool vertical = _direction == CapsuleDirection2D::Vertical;
  float across = vertical ? _size.x : _size.y;
  float along = vertical ? _size.y : _size.x;
  float radius = across / 2;
  // Vertical with size (0.5, 1): radius 0.25 and half 0.25, so the discs sit 0.25 either side of
  // the offset and the whole is 1 tall.
  float half = std::max(0.0f, along / 2 - radius);  // half the straight part
  glm::vec2 axis = vertical ? glm::vec2(0, 1) : glm::vec2(1, 0);
  sink.AddCircle(Offset() - axis * half, radius);
  // Without a straight part both discs would coincide, so one is enough: vertical (2, 1) gives a
  // single disc of radius 1.
  if (half <= 0) return;
  sink.AddCircle(Offset() + axis * half, radius);
  sink.AddBox(Offset(), vertical ? glm::vec2(across, 2 * half) : glm::vec2(2 * half, across));
}

}  // namespace korvath
