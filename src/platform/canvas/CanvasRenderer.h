#pragma once
#include <glm/vec2.hpp>
#include <vector>

struct SDL_Renderer;

namespace korvath {

class CanvasMesh;
class DrawList;

/// Draws every canvas over the frame, lowest sorting order first, each as its elements are ordered wherever they
/// overlap; apart from that, what shares a texture goes out together.
class CanvasRenderer {
 public:
  /// Draws into the renderer's current target of `pixels`; returns the draw calls made.
  static int Draw(DrawList& list, SDL_Renderer* renderer, glm::vec2 pixels, bool premultiplied);
  /// Each item's layer: one above the highest item before it that it overlaps on another texture, the same as one
  /// on its own texture. Drawn layer by layer, a layer's items grouped by texture, the picture is unchanged.
  static void Layers(const CanvasMesh& mesh, std::vector<int>& layers);
};

}  // namespace korvath
