#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <span>
#include <vector>

namespace korvath {

/// Plane geometry on simple polygons and polylines, in world units: what colliders and terrain need to turn
/// authored outlines into convex pieces.
class Polygon {
 public:
  /// Positive when the points run counter-clockwise.
  static float SignedArea(std::span<const glm::vec2> points);
  static bool IsConvex(std::span<const glm::vec2> points);
  /// Triangles covering a simple polygon of either winding, as index triples, counter-clockwise. Empty for fewer
  /// than three points or a polygon that crosses itself so badly that no ear is left.
  static std::vector<std::array<int, 3>> Triangulate(std::span<const glm::vec2> points);
  /// The points without those closer than `tolerance` to the one before (and, when `closed`, the last to the first).
  static std::vector<glm::vec2> WithoutDuplicates(std::span<const glm::vec2> points, float tolerance, bool closed);
};

}  // namespace korvath
