#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/physics/Collider2D.h"

namespace korvath {

/// Ground made from one outline: the collider, the fill below it and the fringe along it.
///
/// The outline is the walkable surface in local units, walked with the solid on the right: left to right for
/// ground, up a wall's left face, down its right one. The collider is a one-sided chain; where a terrain's end
/// meets the start of another (within 0.01 units), each takes the other's neighbouring point as its ghost, so a
/// body sliding across two blocks never catches on the seam. Elsewhere the ends are taken to go on straight.
/// The fill closes the outline `depth` units below its lowest point; the fringe is a strip `fringeWidth` wide
/// along the outline, `fringeRise` of it above the line.
class Terrain final : public Collider2D {
 public:
  struct Geometry {
    std::vector<glm::vec2> fillVertices;
    std::vector<std::array<int, 3>> fillTriangles;  // counter-clockwise
    std::vector<glm::vec2> fringeVertices;          // two a point: above the line, then below it
    std::vector<glm::vec2> fringeUvs;               // u runs along the outline, one per fringe width; v 0 on top
    std::vector<int> fringeIndices;                 // two triangles a segment
  };

  const std::vector<glm::vec2>& Outline() const { return _outline; }
  void SetOutline(std::vector<glm::vec2> outline);
  float Depth() const { return _depth; }
  void SetDepth(float depth);
  float FringeWidth() const { return _fringeWidth; }
  float FringeRise() const { return _fringeRise; }

  /// Fill and fringe in local units, rebuilt when the outline changes.
  const Geometry& GetGeometry() const;
  /// The neighbours' points that this terrain's chain uses as ghosts, in local units.
  std::optional<glm::vec2> LinkedBefore() const { return _before; }
  std::optional<glm::vec2> LinkedAfter() const { return _after; }

  /// Joins the ends of terrains that meet; the world calls it before each step.
  static void LinkNeighbours();

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddShapes(ShapeSink& sink) const override;
  void BuildGeometry() const;

  std::vector<glm::vec2> _outline;
  float _depth = 10;
  float _fringeWidth = 0.5f;
  float _fringeRise = 0.5f;
  // TODO(graphics): `fill` and `fringe` sprites, drawn through the graphics mesh renderer from GetGeometry().

  std::optional<glm::vec2> _before, _after;
  uint64_t _linkedVersion = ~0ull;
  mutable bool _geometryDirty = true;
  mutable Geometry _geometry;
};

}  // namespace korvath
