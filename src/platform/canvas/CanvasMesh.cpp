/*
 * Collects a canvas's triangles into shared vertex and index arrays, cut to the clip rectangle and
 * grouped into items by texture. AddQuad and AddTriangles both pass through AddTriangle, which
 * clips, and Emit, which appends and opens a new item when needed. SetClip and EndElement
 * therefore act on what is added after them, and Clear undoes both.
 */
#include "platform/canvas/CanvasMesh.h"

#include <algorithm>
#include <array>
#include <glm/common.hpp>

namespace korvath {

namespace {

CanvasVertex Mix(const CanvasVertex& a, const CanvasVertex& b, float t) {
  return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, Color::Lerp(a.color, b.color, t)};
}

// Keeps the part of `polygon` where `inside` holds along one edge of the clip (Sutherland-Hodgman).
template <class Inside, class Cross>
size_t ClipEdge(const CanvasVertex* in, size_t count, CanvasVertex* out, Inside inside, Cross cross) {
  size_t written = 0;
  for (size_t i = 0; i < count; ++i) {
    const CanvasVertex& current = in[i];
    const CanvasVertex& next = in[(i + 1) % count];
    bool currentIn = inside(current.position), nextIn = inside(next.position);
    if (currentIn) out[written++] = current;
    // The ends lie on opposite sides here, so their coordinates differ and `cross` does not divide
    // by zero. For a left edge at 0, going from x -2 to 6 gives t = 2 / 8 = 0.25.
    if (currentIn != nextIn) out[written++] = Mix(current, next, cross(current.position, next.position));
  }
  return written;
}

}  // namespace

Rect Rect::Intersect(const Rect& other) const {
  Rect cut{glm::max(min, other.min), glm::min(max, other.max)};
  // Rectangles that lie apart give an empty one, not a negative one: 0 to 2 with 5 to 8 gives min
  // 5, max 2, and max is raised to 5.
  cut.max = glm::max(cut.max, cut.min);
  return cut;
}

void CanvasMesh::Clear() {
  _items.clear();
  _vertices.clear();
  _indices.clear();
  _clip.reset();
  _split = false;
}

void CanvasMesh::AddQuad(SDL_Texture* texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
                         const Color& color) {
  CanvasVertex bl{corners[0], {uvMin.x, uvMax.y}, color}, tl{corners[1], uvMin, color},
      tr{corners[2], {uvMax.x, uvMin.y}, color}, br{corners[3], uvMax, color};
  AddTriangle(texture, bl, tl, tr);
  AddTriangle(texture, bl, tr, br);
}

void CanvasMesh::AddTriangles(SDL_Texture* texture, const std::vector<CanvasVertex>& vertices,
                              const std::vector<int>& indices) {
  // One or two indices left over at the end are ignored, and `at` throws on an index outside
  // `vertices`.
  for (size_t i = 0; i + 2 < indices.size(); i += 3)
    AddTriangle(texture, vertices.at(static_cast<size_t>(indices[i])), vertices.at(static_cast<size_t>(indices[i + 1])),
                vertices.at(static_cast<size_t>(indices[i + 2])));
}

void CanvasMesh::AddTriangle(SDL_Texture* texture, const CanvasVertex& a, const CanvasVertex& b,
                             const CanvasVertex& c) {
  std::array<CanvasVertex, 3> triangle{a, b, c};
  if (!_clip) return Emit(texture, triangle.data(), 3);
  const Rect& clip = *_clip;
  bool allIn =
      std::all_of(triangle.begin(), triangle.end(), [&](const CanvasVertex& v) { return clip.Contains(v.position); });
  if (allIn) return Emit(texture, triangle.data(), 3);

  // Each edge of the clip adds one vertex at most: 3 + 4.
  std::array<CanvasVertex, 8> first, second;
  // The passes cut left, right, bottom and top, each reading the array the last one wrote, so the
  // result ends in `second`.
  size_t count = ClipEdge(
      triangle.data(), 3, first.data(), [&](glm::vec2 p) { return p.x >= clip.min.x; },
      [&](glm::vec2 p, glm::vec2 q) { return (clip.min.x - p.x) / (q.x - p.x); });
  count = ClipEdge(
      first.data(), count, second.data(), [&](glm::vec2 p) { return p.x <= clip.max.x; },
      [&](glm::vec2 p, glm::vec2 q) { return (clip.max.x - p.x) / (q.x - p.x); });
  count = ClipEdge(
      second.data(), count, first.data(), [&](glm::vec2 p) { return p.y >= clip.min.y; },
      [&](glm::vec2 p, glm::vec2 q) { return (clip.min.y - p.y) / (q.y - p.y); });
  count = ClipEdge(
      first.data(), count, second.data(), [&](glm::vec2 p) { return p.y <= clip.max.y; },
      [&](glm::vec2 p, glm::vec2 q) { return (clip.max.y - p.y) / (q.y - p.y); });
  if (count >= 3) Emit(texture, second.data(), count);
}

void CanvasMesh::Emit(SDL_Texture* texture, const CanvasVertex* polygon, size_t count) {
  if (_items.empty() || _items.back().texture != texture || _split)
    _items.push_back({texture, _vertices.size(), 0, _indices.size(), 0});
  _split = false;
  Item& item = _items.back();
  // Indices count from the item's first vertex, so this must be taken before the insert.
  int base = static_cast<int>(_vertices.size() - item.firstVertex);
  _vertices.insert(_vertices.end(), polygon, polygon + count);
  // A triangle cut by a rectangle stays convex, so a fan from its first vertex fills it: five
  // vertices give 0 1 2, 0 2 3 and 0 3 4.
  for (size_t i = 1; i + 1 < count; ++i) {
    _indices.push_back(base);
    _indices.push_back(base + static_cast<int>(i));
    _indices.push_back(base + static_cast<int>(i + 1));
  }
  item.vertexCount += count;
  item.indexCount = _indices.size() - item.firstIndex;
}

}  // namespace korvath
