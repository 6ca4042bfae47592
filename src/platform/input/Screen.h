#pragma once
#include <glm/vec2.hpp>

#include "platform/scene/Event.h"

namespace korvath {

/// The window's drawable size in pixels; its shape is the orientation (a square one counts as landscape).
/// The host sets the first size; resizes come as input events.
class Screen {
 public:
  static inline Event<> Resized;

  static glm::ivec2 Size() { return _size; }
  static int Width() { return _size.x; }
  static int Height() { return _size.y; }
  static bool IsPortrait() { return _size.x < _size.y; }
  /// Raises `Resized` when the size changes.
  static void SetSize(glm::ivec2 size);

 private:
  static inline glm::ivec2 _size{1280, 720};
};

}  // namespace korvath
