/*
 * Polls SDL and posts what the game cares about to `Input`, with every position converted to
 * drawable pixels. `Pump` runs the loop and `Translate` maps a single event without touching any
 * state, so it can also be called alone. Posted events take effect at the next
 * `Input::BeginFrame`, so pumping before it lets a frame see its newest input.
 */
#include "platform/input/SdlInput.h"

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/Screen.h"

namespace korvath {

namespace {

using Kind = InputEvent::Kind;

// Window points to drawable pixels.
glm::vec2 Scale(SDL_Window* window) {
  // Without a usable size the factor is 1, which leaves positions as they came and avoids dividing
  // by zero. A window 1280 points and 2560 pixels wide gives 2, so a click at 100 lands on pixel
  // 200.
  if (!window) return {1, 1};
  int pointsX = 0, pointsY = 0, pixelsX = 0, pixelsY = 0;
  SDL_GetWindowSize(window, &pointsX, &pointsY);
  SDL_GetWindowSizeInPixels(window, &pixelsX, &pixelsY);
  if (pointsX <= 0 || pointsY <= 0) return {1, 1};
  return {static_cast<float>(pixelsX) / static_cast<float>(pointsX),
          static_cast<float>(pixelsY) / static_cast<float>(pointsY)};
}

glm::ivec2 PixelSize(SDL_Window* window, glm::ivec2 fallback) {
  if (!window) return fallback;
  int x = 0, y = 0;
  SDL_GetWindowSizeInPixels(window, &x, &y);
  return x > 0 && y > 0 ? glm::ivec2(x, y) : fallback;
}

// Goes by the key's meaning in the current layout, not its place on the keyboard.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_1:
    case SDLK_KP_1: return Key::Alpha1;
    case SDLK_2:
    case SDLK_KP_2: return Key::Alpha2;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

std::optional<InputEvent> Window(const SDL_WindowEvent& event, SDL_Window* window) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputEvent::Of(Kind::FocusLost);
    case SDL_WINDOWEVENT_FOCUS_GAINED: return InputEvent::Of(Kind::FocusGained);
    case SDL_WINDOWEVENT_MINIMIZED: return InputEvent::Of(Kind::Minimised);
    case SDL_WINDOWEVENT_RESTORED: return InputEvent::Of(Kind::Restored);
    // SDL's own numbers are in window points, so they serve only when the pixel size cannot be
    // read.
    case SDL_WINDOWEVENT_SIZE_CHANGED: return InputEvent::ResizedTo(PixelSize(window, {event.data1, event.data2}));
    default: return std::nullopt;
  }
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event, SDL_Window* window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // A finger also arrives as a made-up mouse; letting both through would press the touch
      // twice, once as the mouse and once as the finger.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      glm::vec2 at = glm::vec2(event.button.x, event.button.y) * Scale(window);
      return InputEvent::Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, at);
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return InputEvent::Pointer(Kind::PointerMove, glm::vec2(event.motion.x, event.motion.y) * Scale(window));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window: 0.5 across 1280 pixels is 640. With
      // no window the size is 1 by 1 and the fraction passes unchanged.
      glm::vec2 size = PixelSize(window, {1, 1});
      glm::vec2 at{event.tfinger.x * size.x, event.tfinger.y * size.y};
      Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                  : event.type == SDL_FINGERUP ? Kind::PointerUp
                                               : Kind::PointerMove;
      return InputEvent::Pointer(kind, at, static_cast<long long>(event.tfinger.fingerId));
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (event.key.repeat) return std::nullopt;
      std::optional<Key> key = KeyOf(event.key.keysym.sym);
      if (!key) return std::nullopt;
      return InputEvent::OfKey(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, *key);
    }
    case SDL_WINDOWEVENT: return Window(event.window, window);
    // Going to the background counts as minimising. Should a window event report the same change,
    // `Device::SetPaused` ignores the repeat.
    case SDL_APP_WILLENTERBACKGROUND: return InputEvent::Of(Kind::Minimised);
    case SDL_APP_DIDENTERFOREGROUND: return InputEvent::Of(Kind::Restored);
    case SDL_QUIT: return InputEvent::Of(Kind::QuitAsked);
    default: return std::nullopt;
  }
}

// An unreadable window size falls back to the screen's own and so posts nothing. Until
// `BeginFrame` applies the size, another pump may post it again, which `Screen::SetSize` ignores.
void SdlInput::Pump(SDL_Window* window) {
  // The first size, and any change whose event was lost, reach the screen like a resize.
  if (window && PixelSize(window, Screen::Size()) != Screen::Size())
    Input::Post(InputEvent::ResizedTo(PixelSize(window, Screen::Size())));
  SDL_Event event;
  while (SDL_PollEvent(&event))
    if (std::optional<InputEvent> translated = Translate(event, window)) Input::Post(*translated);
}

}  // namespace korvath
