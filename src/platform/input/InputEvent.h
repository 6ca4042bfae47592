#pragma once
#include <glm/vec2.hpp>

namespace korvath {

/// The keys the game reads. Others are not reported.
enum class Key { Escape, Alpha1, Alpha2, Space };

/// One thing that happened to the window, in the order it happened: what SDL reports, translated, and what the
/// playtest makes up. Both take the same path (`Input::Post`).
///
/// Positions are drawable pixels from the window's top left, y down.
struct InputEvent {
  enum class Kind {
    PointerDown,  // the mouse's left button, or a finger (`finger` names which)
    PointerMove,  // the mouse moved (pressed or not), or a finger did
    PointerUp,
    KeyDown,  // not repeated while held
    KeyUp,
    FocusLost,
    FocusGained,
    Resized,    // `size` is the new drawable size
    Minimised,  // the application pauses
    Restored,   // and resumes
    QuitAsked,  // the window's close button
  };

  Kind kind = Kind::PointerMove;
  glm::vec2 position{0, 0};
  /// -1 for the mouse; otherwise the finger's id.
  long long finger = -1;
  Key key = Key::Escape;
  glm::ivec2 size{0, 0};

  static InputEvent Pointer(Kind kind, glm::vec2 position, long long finger = -1) {
    InputEvent event;
    event.kind = kind;
    event.position = position;
    event.finger = finger;
    return event;
  }
  static InputEvent OfKey(Kind kind, Key key) {
    InputEvent event;
    event.kind = kind;
    event.key = key;
    return event;
  }
  static InputEvent Of(Kind kind) {
    InputEvent event;
    event.kind = kind;
    return event;
  }
  static InputEvent ResizedTo(glm::ivec2 size) {
    InputEvent event;
    event.kind = Kind::Resized;
    event.size = size;
    return event;
  }
};

}  // namespace korvath
