#pragma once
#include <optional>

#include "platform/input/InputEvent.h"

union SDL_Event;
struct SDL_Window;

namespace korvath {

/// Turns SDL's events into input events, in drawable pixels.
///
/// The mouse that SDL makes up from touches is skipped (the finger itself is reported); key repeats are
/// skipped; the Android back key counts as Escape and the keypad's 1 and 2 as 1 and 2.
class SdlInput {
 public:
  /// The event for `event`, or nothing when the game does not care about it.
  static std::optional<InputEvent> Translate(const SDL_Event& event, SDL_Window* window);
  /// Polls every waiting SDL event and posts the translated ones to `Input`; a window whose size differs from the
  /// screen's is reported as resized first (so the first pump gives the screen its size).
  static void Pump(SDL_Window* window);
};

}  // namespace korvath
