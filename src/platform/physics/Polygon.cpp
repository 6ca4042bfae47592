/*
 * Answers the geometric questions between an authored outline and its convex pieces: winding and
 * area, convexity, a split into triangles, and removal of near-duplicate points. The functions
 * keep no state between calls; triangulation uses the signed area to bring either winding into
 * counter-clockwise order first.
 */
#include "platform/physics/Polygon.h"

#include <glm/geometric.hpp>

namespace korvath {

namespace {

float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a, b, c counter-clockwise. Points on an edge count as inside, so a vertex that merely
// touches a candidate ear blocks it.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

// Collinear vertices are never ears; once only they are left in the way, one of them goes.
bool DropStraightVertex(std::vector<int>& ring, std::span<const glm::vec2> points) {
  size_t count = ring.size();
  for (size_t k = 0; k < count; ++k) {
    glm::vec2 a = points[static_cast<size_t>(ring[(k + count - 1) % count])];
    glm::vec2 b = points[static_cast<size_t>(ring[k])];
    glm::vec2 c = points[static_cast<size_t>(ring[(k + 1) % count])];
    if (Cross(b - a, c - b) == 0) {
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
      return true;
    }
  }
  return false;
}

}  // namespace

// Shoelace sum, with the products taken in double to lose less to cancellation far from the
// origin. The unit square walked counter-clockwise sums to 2 and gives 1; no points give 0.
float Polygon::SignedArea(std::span<const glm::vec2> points) {
  double twice = 0;
  for (size_t i = 0, n = points.size(); i < n; ++i) {
    glm::vec2 a = points[i];
    glm::vec2 b = points[(i + 1) % n];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice / 2);
}

// Zero turns are skipped, so straight corners are allowed; an outline that is straight throughout
// never sets the sign and does not count as convex.
bool Polygon::IsConvex(std::span<const glm::vec2> points) {
  size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float turn = Cross(points[(i + 1) % n] - points[i], points[(i + 2) % n] - points[(i + 1) % n]);
    if (turn == 0) continue;
    int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<std::array<int, 3>> Polygon::Triangulate(std::span<const glm::vec2> points) {
  std::vector<std::array<int, 3>> triangles;
  int n = static_cast<int>(points.size());
  if (n < 3) return triangles;
  // Ear clipping over a counter-clockwise index ring: O(n²), and outlines are a few dozen points.
  std::vector<int> ring(static_cast<size_t>(n));
  bool ccw = SignedArea(points) >= 0;
  for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
  auto at = [&](size_t k) { return points[static_cast<size_t>(ring[k])]; };
  // Vertices refused since the last cut; at the ring's size a full round has found no ear.
  size_t guard = 0;
  size_t i = 0;
  while (ring.size() > 3) {
    if (guard >= ring.size() && !DropStraightVertex(ring, points)) break;  // no ear left: a crossing outline
    if (guard >= ring.size()) {
      guard = 0;
      i = 0;
      continue;
    }
    size_t count = ring.size();
    size_t prev = (i + count - 1) % count;
    size_t next = (i + 1) % count;
    glm::vec2 a = at(prev), b = at(i), c = at(next);
    bool ear = Cross(b - a, c - b) > 0;
    for (size_t k = 0; ear && k < count; ++k) {
      if (k == prev || k == i || k == next) continue;
      glm::vec2 p = at(k);
      // A vertex lying on a corner would count as inside by the edge rule and block the ear, so it
      // is passed over.
      if (p == a || p == b || p == c) continue;
      if (InsideTriangle(p, a, b, c)) ear = false;
    }
    // For a counter-clockwise square 0, 1, 2, 3 the first ear is (3, 0, 1), which leaves 1, 2, 3
    // as the last triangle.
    if (ear) {
      triangles.push_back({ring[prev], ring[i], ring[next]});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      guard = 0;
      if (i >= ring.size()) i = 0;
    } else {
      ++guard;
      i = (i + 1) % count;
    }
  }
  if (ring.size() == 3) {
    glm::vec2 a = at(0), b = at(1), c = at(2);
    if (Cross(b - a, c - b) > 0) triangles.push_back({ring[0], ring[1], ring[2]});
  }
  return triangles;
}

// Measures from the last point kept, not from the input neighbour: with tolerance 1, x = 0, 0.6,
// 1.2 keeps 0 and 1.2.
std::vector<glm::vec2> Polygon::WithoutDuplicates(std::span<const glm::vec2> points, float tolerance, bool closed) {
  std::vector<glm::vec2> kept;
  float squared = tolerance * tolerance;
  for (glm::vec2 p : points) {
    if (!kept.empty()) {
      glm::vec2 d = p - kept.back();
      if (glm::dot(d, d) <= squared) continue;
    }
    kept.push_back(p);
  }
  if (closed && kept.size() > 1) {
    glm::vec2 d = kept.front() - kept.back();
    if (glm::dot(d, d) <= squared) kept.pop_back();
  }
  return kept;
}

}  // namespace korvath
