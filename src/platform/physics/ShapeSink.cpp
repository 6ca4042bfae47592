/*
 * Places a collider's local geometry in the body's frame and builds Box2D shapes from it. Boxes
 * and polygons end in AddConvex, while circles and chains build their shape directly. Duplicate
 * points are removed in local space, before placement; the size checks for circles and convex
 * pieces look at the placed result. Pieces that fail are dropped silently, so the list may stay
 * empty.
 */
#include "platform/physics/ShapeSink.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/physics/PhysicsUnits.h"
#include "platform/physics/Polygon.h"

namespace korvath {

using physics::ToB2;

b2Vec2 ShapeSink::Place(glm::vec2 local) const { return ToB2(_linear * local + _translation); }

void ShapeSink::AddCircle(glm::vec2 center, float radius) {
  // A circle stays a circle under uneven scale and takes the larger axis: scales 2 and 3 turn
  // radius 0.5 into 1.5.
  float scale = std::max(glm::length(_linear[0]), glm::length(_linear[1]));
  float r = physics::LengthToB2(radius * scale);
  if (!(r > b2_linearSlop)) return;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = Place(center);
  circle->m_radius = r;
  _shapes.push_back(std::move(circle));
}

void ShapeSink::AddBox(glm::vec2 center, glm::vec2 size) {
  glm::vec2 h = size * 0.5f;
  glm::vec2 corners[] = {center + glm::vec2(-h.x, -h.y), center + glm::vec2(h.x, -h.y), center + glm::vec2(h.x, h.y),
                         center + glm::vec2(-h.x, h.y)};
  AddConvex(corners);
}

void ShapeSink::AddPolygon(std::span<const glm::vec2> points) {
  std::vector<glm::vec2> clean = Polygon::WithoutDuplicates(points, physics::LengthFromB2(b2_linearSlop), true);
  if (clean.size() < 3) return;
  if (clean.size() <= b2_maxPolygonVertices && Polygon::IsConvex(clean)) {
    AddConvex(clean);
    return;
  }
  // The triples index the cleaned points, not the ones passed in.
  for (const auto& t : Polygon::Triangulate(clean)) {
    glm::vec2 triangle[] = {clean[static_cast<size_t>(t[0])], clean[static_cast<size_t>(t[1])],
                            clean[static_cast<size_t>(t[2])]};
    AddConvex(triangle);
  }
}

// Takes at most b2_maxPolygonVertices points, since the buffer is fixed and unchecked. Either
// winding will do: a mirroring placement flips the sign of the area, hence the absolute value, and
// Set builds its own hull.
void ShapeSink::AddConvex(std::span<const glm::vec2> points) {
  b2Vec2 placed[b2_maxPolygonVertices];
  int count = 0;
  for (glm::vec2 p : points) placed[count++] = Place(p);
  // Box2D welds points closer than half a slop and falls back to a unit box when fewer than three remain; refuse
  // such slivers here instead.
  std::vector<glm::vec2> check;
  for (int i = 0; i < count; ++i) check.emplace_back(placed[i].x, placed[i].y);
  if (std::fabs(Polygon::SignedArea(check)) < b2_linearSlop * b2_linearSlop) return;
  for (int i = 0; i < count; ++i)
    for (int j = i + 1; j < count; ++j)
      if (b2DistanceSquared(placed[i], placed[j]) < b2_linearSlop * b2_linearSlop) return;
  auto polygon = std::make_unique<b2PolygonShape>();
  polygon->Set(placed, count);
  _shapes.push_back(std::move(polygon));
}

void ShapeSink::AddChain(std::span<const glm::vec2> points, std::optional<glm::vec2> before,
                         std::optional<glm::vec2> after) {
  // CreateChain asserts that neighbours are more than a slop apart; twice that in local space
  // still holds after a placement that scales by a half or more.
  std::vector<glm::vec2> clean = Polygon::WithoutDuplicates(points, 2 * physics::LengthFromB2(b2_linearSlop), false);
  if (clean.size() < 2) return;
  // Without a ghost the end segment is repeated outward: points (0, 0) and (2, 0) get (-2, 0) and
  // (4, 0).
  glm::vec2 first = before.value_or(clean[0] - (clean[1] - clean[0]));
  glm::vec2 last = after.value_or(clean.back() + (clean.back() - clean[clean.size() - 2]));
  // Box2D keeps the solid on the left of a chain, the authored walk keeps it on the right; a mirroring placement
  // swaps the sides once more.
  bool reverse = glm::determinant(_linear) > 0;
  std::vector<b2Vec2> placed;
  placed.reserve(clean.size());
  for (glm::vec2 p : clean) placed.push_back(Place(p));
  b2Vec2 prev = Place(first), next = Place(last);
  if (reverse) {
    std::reverse(placed.begin(), placed.end());
    // Each ghost must stay beside its own end: p, 0, 1, 2, n becomes n, 2, 1, 0, p.
    std::swap(prev, next);
  }
  auto chain = std::make_unique<b2ChainShape>();
  chain->CreateChain(placed.data(), static_cast<int32>(placed.size()), prev, next);
  _shapes.push_back(std::move(chain));
}

}  // namespace korvath
