#pragma once
#include <glm/vec2.hpp>

namespace korvath {

class GameObject;

/// Hands touch 0 to the interface: the press, release and click handlers of the element it went down on, and
/// the drag handler above it once it moves. Canvases run it once a frame, from the first of them to update.
///
/// A press goes to the topmost element hit, or its nearest ancestor with a press or click handler; a drag to the
/// nearest with a drag handler. When a drag begins elsewhere than the pressed element, the press is let go and no
/// click follows. A click needs the release over the pressed element (it or a child of it topmost).
class CanvasInput {
 public:
  /// How far, in canvas units, the pointer moves before a drag begins.
  static constexpr float kDragThreshold = 10;

  static void Process();
  /// Process, unless this frame has been processed already.
  static void ProcessFrame(long long frame);
  /// Forgets a press in progress (tests, a restart).
  static void Reset();
  /// The element a press would go to at a screen point (the topmost hit's handler), or null.
  static GameObject* PressTargetAt(glm::vec2 screenPoint);
};

}  // namespace korvath
