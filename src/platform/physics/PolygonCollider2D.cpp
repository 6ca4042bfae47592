/*
 * Feeds an authored outline to the collider machinery: the points are stored as given, and when
 * shapes are wanted they are shifted by the collider's offset and handed to the sink, which cleans
 * and splits them.
 */
#include "platform/physics/PolygonCollider2D.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/ShapeSink.h"

namespace korvath {

KORVATH_COMPONENT(PolygonCollider2D);

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

void PolygonCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("points", _points).NotEmpty();
}

void PolygonCollider2D::AddShapes(ShapeSink& sink) const {
  std::vector<glm::vec2> placed;
  placed.reserve(_points.size());
  for (glm::vec2 p : _points) placed.push_back(p + Offset());
  sink.AddPolygon(placed);
}

}  // namespace korvath
