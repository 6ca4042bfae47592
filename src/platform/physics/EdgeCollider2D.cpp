/*
 * Keeps a chain of points with an optional neighbour beyond each end, and hands them to a
 * ShapeSink as one chain. The setters store new values and call ShapeChanged; AddShapes reads
 * whatever is stored when it runs.
 */
#include "platform/physics/EdgeCollider2D.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/ShapeSink.h"

namespace korvath {

KORVATH_COMPONENT(EdgeCollider2D);

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
  _points = std::move(points);
  ShapeChanged();
}

std::optional<glm::vec2> EdgeCollider2D::AdjacentStartPoint() const {
  return _useAdjacentStartPoint ? std::optional(_adjacentStartPoint) : std::nullopt;
}

void EdgeCollider2D::SetAdjacentStartPoint(std::optional<glm::vec2> point) {
  // Setting the value already held, including none over none, leaves the shape alone.
  if (point == AdjacentStartPoint()) return;
  // The flag alone says whether a neighbour exists, since (0, 0) is a valid point.
  _useAdjacentStartPoint = point.has_value();
  _adjacentStartPoint = point.value_or(glm::vec2(0));
  ShapeChanged();
}

std::optional<glm::vec2> EdgeCollider2D::AdjacentEndPoint() const {
  return _useAdjacentEndPoint ? std::optional(_adjacentEndPoint) : std::nullopt;
}

void EdgeCollider2D::SetAdjacentEndPoint(std::optional<glm::vec2> point) {
  if (point == AdjacentEndPoint()) return;
  _useAdjacentEndPoint = point.has_value();
  _adjacentEndPoint = point.value_or(glm::vec2(0));
  ShapeChanged();
}

void EdgeCollider2D::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("points", _points).NotEmpty();
  fields("useAdjacentStartPoint", _useAdjacentStartPoint);
  fields("adjacentStartPoint", _adjacentStartPoint);
  fields("useAdjacentEndPoint", _useAdjacentEndPoint);
  fields("adjacentEndPoint", _adjacentEndPoint);
}

void EdgeCollider2D::AddShapes(ShapeSink& sink) const {
  std::vector<glm::vec2> placed;
  placed.reserve(_points.size());
  for (glm::vec2 p : _points) placed.push_back(p + Offset());
  // These are copies, shifted by the same offset as the points so that the neighbours stay in line
  // with the ends.
  auto start = AdjacentStartPoint(), end = AdjacentEndPoint();
  if (start) *start += Offset();
  if (end) *end += Offset();
  sink.AddChain(placed, start, end);
}

}  // namespace korvath
