#include "platform/graphics/Sprite.h"

#include <cmath>

namespace korvath {

glm::vec2 Sprite::PivotFraction() const {
  glm::vec2 size = Size();
  return {size.x > 0 ? -_min.x / size.x : 0.5f, size.y > 0 ? -_min.y / size.y : 0.5f};
}

void Sprite::RepeatedUv(glm::vec2& low, glm::vec2& high) const {
  const glm::vec2 page = _raster.pageTexels;
  // A point of the sprite in texels of its page (y grows downwards there).
  auto texelAt = [&](glm::vec2 local) {
    glm::vec2 t = (local - _raster.quadMin) / (_raster.quadMax - _raster.quadMin);
    return page * glm::vec2(_raster.uvMin.x + t.x * (_raster.uvMax.x - _raster.uvMin.x),
                            _raster.uvMax.y + t.y * (_raster.uvMin.y - _raster.uvMax.y));
  };
  // An edge within a hundredth of a texel of a texel's edge is on it.
  constexpr float kTolerance = 0.01f;
  auto inwardUp = [](float edge) { return std::ceil(edge - kTolerance) + 0.5f; };
  auto inwardDown = [](float edge) { return std::floor(edge + kTolerance) - 0.5f; };
  const glm::vec2 bottomLeft = texelAt(_min), topRight = texelAt(_max);
  glm::vec2 lowTexel{inwardUp(bottomLeft.x), inwardDown(bottomLeft.y)};
  glm::vec2 highTexel{inwardDown(topRight.x), inwardUp(topRight.y)};
  // A box less than two texels across keeps its middle.
  if (lowTexel.x > highTexel.x) lowTexel.x = highTexel.x = (bottomLeft.x + topRight.x) / 2;
  if (lowTexel.y < highTexel.y) lowTexel.y = highTexel.y = (bottomLeft.y + topRight.y) / 2;
  low = lowTexel / page;
  high = highTexel / page;
}

}  // namespace korvath
