#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/support/Color.h"

namespace korvath {

/// A vertex of a mesh: local position in world units, texture coordinates across the sprite's painted box
/// ((0, 0) bottom left, (1, 1) top right; beyond that the sprite repeats) and a colour that multiplies.
struct MeshVertex {
  glm::vec2 position{0, 0};
  glm::vec2 uv{0, 0};
  Color color;
};

/// Draws triangles given by code, such as the terrain's fill and fringe, at its object's transform: untextured
/// (the vertex colours alone) or textured with a sprite, repeated where the texture coordinates leave 0..1 (the
/// triangles are cut along the tile lines once, when the mesh is set, since atlas pages cannot wrap). The mesh
/// is built at run time and is not content.
class MeshRenderer final : public Renderer {
 public:
  /// Replaces the mesh; every three indices make a triangle.
  void SetMesh(std::vector<MeshVertex> vertices, std::vector<int> indices);
  void Clear() { SetMesh({}, {}); }
  const std::vector<MeshVertex>& Vertices() const { return _vertices; }
  const std::vector<int>& Indices() const { return _indices; }

  Sprite* GetSprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  bool WorldBounds(glm::vec2& min, glm::vec2& max) const override;
  void Draw(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<MeshVertex> _vertices;
  std::vector<int> _indices;
  std::vector<MeshVertex> _cutVertices;  // uv within 0..1 everywhere
  std::vector<int> _cutIndices;
  glm::vec2 _localMin{0, 0}, _localMax{0, 0};
  Ref<Sprite> _sprite;
  Color _color;
};

}  // namespace korvath
