#pragma once
#include <glm/vec2.hpp>

#include "platform/input/InputEvent.h"

namespace korvath {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// A touch as one frame sees it. Positions are drawable pixels from the window's top left, y down.
struct Touch {
  int fingerId = 0;
  glm::vec2 position{0, 0};
  glm::vec2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

/// Touches and keys as the frame sees them.
///
/// There is one touch, touch 0: the mouse's left button, the first finger or Space (at the pointer), whichever
/// comes first; it lasts until all of them are let go. It has one phase a frame: a press and release within one
/// frame show as Began in that frame and Ended in the next, and events after such a change wait for the next
/// frame. Losing focus or minimising ends the touch. Escape (the back key), 1, 2 and Space are reported as
/// keys, down for the frame they went down in.
///
/// Events are posted (`Post`) as they arrive and applied, in order, by `BeginFrame`, which the frame loop calls
/// once before the frame's updates. Window events also update `Screen` and `Device`.
class Input {
 public:
  static void Post(const InputEvent& event);
  static void BeginFrame();

  /// 0 or 1.
  static int TouchCount();
  /// The touch at `index`; only 0 exists.
  static Touch GetTouch(int index);
  /// Where the mouse or the finger last was.
  static glm::vec2 PointerPosition();

  static bool GetKeyDown(Key key);
  static bool GetKey(Key key);
  static bool GetKeyUp(Key key);

  /// Forgets every touch, key and queued event (tests, and a restart of the playtest).
  static void Reset();
};

}  // namespace korvath
