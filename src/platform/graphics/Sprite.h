#pragma once
#include <glm/vec2.hpp>
#include <string>

#include "platform/content/Asset.h"

namespace korvath {

/// A picture from the art: one top-level group of a family's SVG file, named "family/name", drawn once into
/// an atlas page. Its geometry is in units around the pivot, y up: world units (64 SVG units each), or canvas
/// units (1 SVG unit each) for the interface families. Geometry stays when the atlas is drawn again at another
/// density; only the raster moves. Content names a sprite as "family/name"; an unknown name is refused.
class Sprite final : public Asset {
 public:
  /// Where the sprite lies on its page.
  struct Raster {
    int page = -1;            // -1: not drawn (nothing painted, or no atlas yet)
    glm::vec2 quadMin{0, 0};  // the drawn rectangle in units around the pivot (a little larger than the ink)
    glm::vec2 quadMax{0, 0};
    glm::vec2 uvMin{0, 0};       // texture coordinates of quadMin.x/quadMax.y (top left) ...
    glm::vec2 uvMax{0, 0};       // ... and of quadMax.x/quadMin.y (bottom right)
    glm::vec2 pageTexels{0, 0};  // the page's texture: as wide as a page, as tall as what it holds
  };

  /// The painted box around the pivot, y up, in units.
  glm::vec2 Min() const { return _min; }
  glm::vec2 Max() const { return _max; }
  glm::vec2 Size() const { return _max - _min; }
  /// Where the pivot sits in the painted box: (0, 0) bottom left, (1, 1) top right.
  glm::vec2 PivotFraction() const;
  /// SVG units in one unit of this sprite's geometry (64 for the world, 1 for the interface).
  float SvgUnitsPerUnit() const { return _svgUnitsPerUnit; }
  bool InCanvasUnits() const { return _svgUnitsPerUnit == 1; }

  const Raster& GetRaster() const { return _raster; }
  /// The texture coordinates of the painted box's bottom left (`low`) and top right (`high`) for drawing it
  /// repeated. The box's edges rarely fall on texel edges, and the texels they cut are partly transparent: these
  /// are the centres of its outermost whole texels, so that tiles meet without a seam.
  void RepeatedUv(glm::vec2& low, glm::vec2& high) const;

 private:
  friend class SpriteAtlas;

  glm::vec2 _min{0, 0};
  glm::vec2 _max{0, 0};
  float _svgUnitsPerUnit = 64;
  Raster _raster;
};

}  // namespace korvath
