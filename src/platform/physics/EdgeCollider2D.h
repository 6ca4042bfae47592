#pragma once
#include <optional>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace korvath {

/// A one-sided chain of segments in local units, for ground and walls: walking from the first point to the last,
/// the solid is on the right (ground runs left to right). Bodies that slide along it never catch on its joints.
/// The adjacent points are the neighbours beyond each end (the next piece of ground); without them the end
/// segments are taken to go on straight, so two chains that meet level also meet without a seam.
class EdgeCollider2D final : public Collider2D {
 public:
  const std::vector<glm::vec2>& Points() const { return _points; }
  void SetPoints(std::vector<glm::vec2> points);
  std::optional<glm::vec2> AdjacentStartPoint() const;
  void SetAdjacentStartPoint(std::optional<glm::vec2> point);
  std::optional<glm::vec2> AdjacentEndPoint() const;
  void SetAdjacentEndPoint(std::optional<glm::vec2> point);

  void Describe(Fields& fields) override;

 private:
  void AddShapes(ShapeSink& sink) const override;

  std::vector<glm::vec2> _points;
  bool _useAdjacentStartPoint = false;
  glm::vec2 _adjacentStartPoint{0, 0};
  bool _useAdjacentEndPoint = false;
  glm::vec2 _adjacentEndPoint{0, 0};
};

}  // namespace korvath
