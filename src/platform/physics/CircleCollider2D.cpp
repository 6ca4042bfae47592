/*
 * Supplies the collider base with one disc at the offset; a new radius goes through ShapeChanged,
 * so the fixture is rebuilt rather than edited in place.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/ShapeSink.h"

namespace korvath {

KORVATH_COMPONENT(CircleCollider2D);

void CircleCollider2D::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CircleCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("radius", _radius).Above(0);
}

void CircleCollider2D::AddShapes(ShapeSink& sink) const { sink.AddCircle(Offset(), _radius); }

}  // namespace korvath
