#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <vector>

#include "platform/support/Color.h"

struct SDL_Texture;

namespace korvath {

/// An axis-aligned rectangle, y up.
struct Rect {
  glm::vec2 min{0, 0}, max{0, 0};

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersect(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

struct CanvasVertex {
  glm::vec2 position;  // canvas units, y up
  glm::vec2 uv;        // texture coordinates, v down
  Color color;         // straight alpha
};

/// A canvas's drawing for one frame, in canvas units and in the order it is to be drawn: each element adds its
/// triangles after those of the elements beneath it. Consecutive triangles on one texture form one item. A clip
/// rectangle (a mask) cuts what is added while it is set, texture coordinates and colours following the cut.
class CanvasMesh {
 public:
  struct Item {
    SDL_Texture* texture;  // null: untextured
    size_t firstVertex, vertexCount, firstIndex, indexCount;
  };

  void Clear();
  void SetClip(std::optional<Rect> clip) { _clip = clip; }
  /// What comes next starts an item of its own, even on the same texture: an element's triangles are kept apart
  /// from the next element's, so that the drawing can tell where each lies.
  void EndElement() { _split = true; }
  const std::optional<Rect>& Clip() const { return _clip; }

  /// Corners bottom left, top left, top right, bottom right; `uvMin` is the top left's texture coordinate and
  /// `uvMax` the bottom right's.
  void AddQuad(SDL_Texture* texture, const glm::vec2 (&corners)[4], glm::vec2 uvMin, glm::vec2 uvMax,
               const Color& color);
  /// Triangles: indices count from the first of `vertices`.
  void AddTriangles(SDL_Texture* texture, const std::vector<CanvasVertex>& vertices, const std::vector<int>& indices);

  const std::vector<Item>& Items() const { return _items; }
  const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }

 private:
  void AddTriangle(SDL_Texture* texture, const CanvasVertex& a, const CanvasVertex& b, const CanvasVertex& c);
  void Emit(SDL_Texture* texture, const CanvasVertex* polygon, size_t count);

  std::vector<Item> _items;
  std::vector<CanvasVertex> _vertices;
  std::vector<int> _indices;
  std::optional<Rect> _clip;
  bool _split = false;
};

}  // namespace korvath
