#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/scene/Ref.h"

namespace korvath {

class MeshRenderer;
class Sprite;

/// Ground made from one outline: the collider, the fill below it, and the strips along it.
///
/// The outline is the walkable surface in local units, walked with the solid on the right: left to right for
/// ground, up a wall's left face, down its right one. The collider is a one-sided chain; where a terrain's end
/// meets the start of another (within 0.01 units), each takes the other's neighbouring point as its ghost, so a
/// body sliding across two blocks never catches on the seam. Elsewhere the ends are taken to go on straight.
///
/// Drawing: the fill closes the outline `depth` units below its lowest point and repeats its sprite in world
/// space, so neighbouring blocks meet without a seam. The fringe sprite (grass) runs along the edges that face
/// up (more than 45 degrees from the horizontal), the edge sprite along the others (walls, undersides); each strip
/// is as deep as its sprite is tall, `rise` of it outside the outline, and repeats along the line at the
/// sprite's width. Each part is drawn by a mesh renderer on a child object ("Fill", "Fringe", "Edge", the strips
/// nearer) that the terrain makes when that sprite is set. The end sprite, drawn for a right-hand end and
/// mirrored for a left-hand one, closes the grass where it turns into a wall (children of "Ends").
class Terrain final : public Collider2D {
 public:
  ~Terrain() override;

  /// A strip along runs of the outline: two vertices a point (outside the line, then inside), two triangles a
  /// segment.
  struct Strip {
    std::vector<glm::vec2> vertices;
    std::vector<float> along;  // distance from the run's first point, one per vertex
    std::vector<int> indices;
  };
  /// Where grass turns into a wall: the corner, and whether the grass lies left of it.
  struct End {
    glm::vec2 corner{0, 0};
    bool rightHand = true;
  };
  struct Geometry {
    std::vector<glm::vec2> fillVertices;
    std::vector<std::array<int, 3>> fillTriangles;  // counter-clockwise
    Strip fringe;                                   // the edges that face up
    Strip edge;                                     // the others
    std::vector<End> ends;                          // none at the outline's own ends: the next block goes on
  };

  const std::vector<glm::vec2>& Outline() const { return _outline; }
  void SetOutline(std::vector<glm::vec2> outline);
  float Depth() const { return _depth; }
  void SetDepth(float depth);

  /// Fill and strips in local units, rebuilt when the outline changes.
  const Geometry& GetGeometry() const;
  /// The neighbours' points that this terrain's chain uses as ghosts, in local units.
  std::optional<glm::vec2> LinkedBefore() const { return _before; }
  std::optional<glm::vec2> LinkedAfter() const { return _after; }

  /// Joins the ends of terrains that meet and moves the fill's tiling with them; the world calls it before each
  /// step.
  static void LinkNeighbours();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AddShapes(ShapeSink& sink) const override;
  void BuildGeometry() const;
  float StripDepth(const Ref<Sprite>& sprite) const;
  void UpdateMeshes();
  MeshRenderer* Part(const char* name, const Ref<Sprite>& sprite, int order);
  void SetStripMesh(MeshRenderer& renderer, const Strip& strip, const Sprite& sprite) const;
  void PlaceEnds();

  std::vector<glm::vec2> _outline;
  float _depth = 10;
  float _rise = 2.5f / 40;  // the art's strips stand 2.5 of their 40 units outside the outline
  Ref<Sprite> _fill;
  Ref<Sprite> _fringe;
  Ref<Sprite> _edge;
  Ref<Sprite> _fringeEnd;

  std::optional<glm::vec2> _before, _after;
  uint64_t _linkedVersion = ~0ull;
  glm::vec2 _meshOrigin{0, 0};  // the world position the fill's tiling was computed for
  mutable bool _geometryDirty = true;
  mutable Geometry _geometry;
};

}  // namespace korvath
