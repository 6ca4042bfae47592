#include "platform/graphics/Sprite.h"

namespace korvath {

glm::vec2 Sprite::PivotFraction() const {
  glm::vec2 size = Size();
  return {size.x > 0 ? -_min.x / size.x : 0.5f, size.y > 0 ? -_min.y / size.y : 0.5f};
}

}  // namespace korvath
