#pragma once
#include <glm/vec2.hpp>

namespace korvath {

/// How world units map to the pixels of a frame: an orthographic view centred on `center`, `halfHeight` world
/// units from the centre to the top edge, y up in the world and down on the screen.
struct View {
  glm::vec2 center{0, 0};
  float halfHeight = 5;
  glm::vec2 pixels{1280, 720};

  float PixelsPerUnit() const { return pixels.y / (2 * halfHeight); }
  glm::vec2 HalfExtent() const { return {halfHeight * pixels.x / pixels.y, halfHeight}; }
  glm::vec2 ToScreen(glm::vec2 world) const {
    float scale = PixelsPerUnit();
    return {(world.x - center.x) * scale + pixels.x * 0.5f, pixels.y * 0.5f - (world.y - center.y) * scale};
  }
  /// Whether a world box overlaps the view.
  bool Overlaps(glm::vec2 min, glm::vec2 max) const {
    glm::vec2 half = HalfExtent();
    return max.x >= center.x - half.x && min.x <= center.x + half.x && max.y >= center.y - half.y &&
           min.y <= center.y + half.y;
  }
};

}  // namespace korvath
