#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/Polygon.h"
#include "platform/physics/Terrain.h"

namespace korvath {

namespace {

// An edge whose outward normal is more than 45 degrees above the horizontal carries grass.
constexpr float kFacesUp = 0.70710678f;

glm::vec2 Outward(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = to - from;
  float length = glm::length(d);
  return length > 0 ? glm::vec2(-d.y, d.x) / length : glm::vec2(0, 1);  // left of the walk: out of the solid
}

// A strip along points[first..last], mitred at the inner joints so neighbouring quads share their edge.
void AddRun(Terrain::Strip& strip, const std::vector<glm::vec2>& points, size_t first, size_t last, float depth,
            float rise) {
  float outside = depth * rise, inside = depth - outside, along = 0;
  for (size_t i = first; i <= last; ++i) {
    glm::vec2 in = i > first ? Outward(points[i - 1], points[i]) : Outward(points[i], points[i + 1]);
    glm::vec2 out = i < last ? Outward(points[i], points[i + 1]) : in;
    glm::vec2 sum = in + out;
    glm::vec2 miter = glm::length(sum) > 1e-6f ? glm::normalize(sum) : in;
    float stretch = std::clamp(1 / std::max(glm::dot(miter, in), 0.25f), 1.0f, 4.0f);
    if (i > first) along += glm::distance(points[i - 1], points[i]);
    int base = static_cast<int>(strip.vertices.size());
    strip.vertices.push_back(points[i] + miter * outside * stretch);
    strip.vertices.push_back(points[i] - miter * inside * stretch);
    strip.along.insert(strip.along.end(), {along, along});
    if (i > first) strip.indices.insert(strip.indices.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
  }
}

}  // namespace

void Terrain::BuildGeometry() const {
  _geometryDirty = false;
  _geometry = {};
  std::vector<glm::vec2> outline = Polygon::WithoutDuplicates(_outline, 1e-4f, false);
  if (outline.size() < 2) return;
  Geometry& g = _geometry;
  // Fill: the outline closed below its lowest point.
  float lowest =
      std::min_element(outline.begin(), outline.end(), [](glm::vec2 a, glm::vec2 b) { return a.y < b.y; })->y;
  g.fillVertices = outline;
  g.fillVertices.emplace_back(outline.back().x, lowest - _depth);
  g.fillVertices.emplace_back(outline.front().x, lowest - _depth);
  g.fillTriangles = Polygon::Triangulate(g.fillVertices);
  // Strips: runs of edges that all face up, or all do not.
  size_t start = 0;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    bool up = Outward(outline[i], outline[i + 1]).y > kFacesUp;
    bool endsHere = i + 2 == outline.size() || (Outward(outline[i + 1], outline[i + 2]).y > kFacesUp) != up;
    if (!endsHere) continue;
    if (up) {
      AddRun(g.fringe, outline, start, i + 1, StripDepth(_fringe), _rise);
      if (start > 0) g.ends.push_back({outline[start], false});
      if (i + 2 < outline.size()) g.ends.push_back({outline[i + 1], true});
    } else {
      AddRun(g.edge, outline, start, i + 1, StripDepth(_edge), _rise);
    }
    start = i + 1;
  }
}

}  // namespace korvath
