#pragma once
#include <glm/vec2.hpp>

struct SDL_Renderer;

namespace korvath {

class DrawList;

/// Draws every canvas over the frame, lowest sorting order first, each in the exact order of its elements.
class CanvasRenderer {
 public:
  /// Draws into the renderer's current target of `pixels`; returns the draw calls made.
  static int Draw(DrawList& list, SDL_Renderer* renderer, glm::vec2 pixels, bool premultiplied);
};

}  // namespace korvath
