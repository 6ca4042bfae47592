#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace korvath {

/// Any simple polygon in local units, either winding; one that is concave or has more than eight corners is cut
/// into triangles.
class PolygonCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& Points() const { return _points; }
  void SetPoints(std::vector<glm::vec2> points);

  void Describe(Fields& fields) override;

 private:
  void AddShapes(ShapeSink& sink) const override;

  std::vector<glm::vec2> _points;
};

}  // namespace korvath
