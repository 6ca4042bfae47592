/*
 * Supplies the collider base with one box at the offset, its size unscaled because the sink
 * already holds the placement worked out by Collider2D.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/ShapeSink.h"

namespace korvath {

KORVATH_COMPONENT(BoxCollider2D);

void BoxCollider2D::SetSize(glm::vec2 size) {
  _size = size;
  ShapeChanged();
}

void BoxCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("size", _size);
}

void BoxCollider2D::AddShapes(ShapeSink& sink) const { sink.AddBox(Offset(), _size); }

}  // namespace korvath
