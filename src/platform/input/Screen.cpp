/*
 * Takes a new, positive size and stores it before announcing it.
 */
#include "platform/input/Screen.h"

namespace korvath {

void Screen::SetSize(glm::ivec2 size) {
  if (size == _size || size.x <= 0 || size.y <= 0) return;
  _size = size;
  Resized.Invoke();
}

}  // namespace korvath
