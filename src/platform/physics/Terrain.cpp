#include "platform/physics/Terrain.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "platform/content/Fields.h"
#include "platform/physics/Polygon.h"
#include "platform/physics/ShapeSink.h"
#include "platform/scene/GameObject.h"

namespace korvath {

namespace {

constexpr float kMeetTolerance = 0.01f;

std::vector<Terrain*>& Live() {
  static std::vector<Terrain*> live;  // enabled terrains, in the order they came
  return live;
}
bool g_liveChanged = true;

glm::vec2 Normal(glm::vec2 from, glm::vec2 to) {
  glm::vec2 d = to - from;
  float length = glm::length(d);
  return length > 0 ? glm::vec2(-d.y, d.x) / length : glm::vec2(0, 1);  // left of the walk: out of the solid
}

}  // namespace

void Terrain::Describe(Fields& fields) {
  Collider2D::Describe(fields);
  fields("outline", _outline).NotEmpty();
  fields("depth", _depth).Above(0);
  fields("fringeWidth", _fringeWidth).AtLeast(0);
  fields("fringeRise", _fringeRise).Range(0, 1);
}

void Terrain::SetOutline(std::vector<glm::vec2> outline) {
  _outline = std::move(outline);
  _geometryDirty = true;
  g_liveChanged = true;
  ShapeChanged();
}

void Terrain::SetDepth(float depth) {
  _depth = depth;
  _geometryDirty = true;
}

void Terrain::OnEnable() {
  Live().push_back(this);
  g_liveChanged = true;
  Collider2D::OnEnable();
}

void Terrain::OnDisable() {
  std::erase(Live(), this);
  g_liveChanged = true;
  _before.reset();
  _after.reset();
  Collider2D::OnDisable();
}

void Terrain::AddShapes(ShapeSink& sink) const {
  std::vector<glm::vec2> placed;
  placed.reserve(_outline.size());
  for (glm::vec2 p : _outline) placed.push_back(p + Offset());
  auto before = _before, after = _after;
  if (before) *before += Offset();
  if (after) *after += Offset();
  sink.AddChain(placed, before, after);
}

void Terrain::LinkNeighbours() {
  auto& live = Live();
  bool moved = g_liveChanged;
  for (Terrain* terrain : live) moved = moved || terrain->GetTransform().Version() != terrain->_linkedVersion;
  if (!moved) return;
  g_liveChanged = false;
  for (Terrain* terrain : live) terrain->_linkedVersion = terrain->GetTransform().Version();
  for (Terrain* terrain : live) {
    std::optional<glm::vec2> before, after;
    if (terrain->_outline.size() >= 2) {
      const Transform& own = terrain->GetTransform();
      glm::vec2 first = own.TransformPoint(terrain->_outline.front());
      glm::vec2 last = own.TransformPoint(terrain->_outline.back());
      for (Terrain* other : live) {
        if (other == terrain || other->_outline.size() < 2) continue;
        const Transform& theirs = other->GetTransform();
        const auto& points = other->_outline;
        if (!before && glm::distance(theirs.TransformPoint(points.back()), first) <= kMeetTolerance)
          before = own.InverseTransformPoint(theirs.TransformPoint(points[points.size() - 2]));
        if (!after && glm::distance(theirs.TransformPoint(points.front()), last) <= kMeetTolerance)
          after = own.InverseTransformPoint(theirs.TransformPoint(points[1]));
      }
    }
    if (before != terrain->_before || after != terrain->_after) {
      terrain->_before = before;
      terrain->_after = after;
      terrain->ShapeChanged();
    }
  }
}

const Terrain::Geometry& Terrain::GetGeometry() const {
  if (_geometryDirty) BuildGeometry();
  return _geometry;
}

void Terrain::BuildGeometry() const {
  _geometryDirty = false;
  _geometry = {};
  std::vector<glm::vec2> outline = Polygon::WithoutDuplicates(_outline, 1e-4f, false);
  if (outline.size() < 2) return;
  // Fill: the outline closed below its lowest point.
  float bottom = std::min_element(outline.begin(), outline.end(), [](glm::vec2 a, glm::vec2 b) {
                   return a.y < b.y;
                 })->y - _depth;
  Geometry& g = _geometry;
  g.fillVertices = outline;
  g.fillVertices.emplace_back(outline.back().x, bottom);
  g.fillVertices.emplace_back(outline.front().x, bottom);
  g.fillTriangles = Polygon::Triangulate(g.fillVertices);
  // Fringe: a strip along the line, mitred at the joints so neighbouring quads share their edge.
  float above = _fringeWidth * _fringeRise, below = _fringeWidth - above;
  float along = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    glm::vec2 in = i > 0 ? Normal(outline[i - 1], outline[i]) : Normal(outline[0], outline[1]);
    glm::vec2 out = i + 1 < outline.size() ? Normal(outline[i], outline[i + 1]) : in;
    glm::vec2 sum = in + out;
    glm::vec2 miter = glm::length(sum) > 1e-6f ? glm::normalize(sum) : in;
    float stretch = std::clamp(1 / std::max(glm::dot(miter, in), 0.25f), 1.0f, 4.0f);
    if (i > 0) along += glm::distance(outline[i - 1], outline[i]);
    float u = _fringeWidth > 0 ? along / _fringeWidth : 0;
    g.fringeVertices.push_back(outline[i] + miter * above * stretch);
    g.fringeVertices.push_back(outline[i] - miter * below * stretch);
    g.fringeUvs.emplace_back(u, 0);
    g.fringeUvs.emplace_back(u, 1);
    if (i == 0) continue;
    int top0 = static_cast<int>(2 * (i - 1)), bottom0 = top0 + 1, top1 = top0 + 2, bottom1 = top0 + 3;
    g.fringeIndices.insert(g.fringeIndices.end(), {top0, bottom0, bottom1, top0, bottom1, top1});
  }
}

}  // namespace korvath
