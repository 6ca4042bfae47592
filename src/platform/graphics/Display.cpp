/*
 * Opens the one window and its SDL renderer, makes textures for it, and frames each drawing
 * between BeginFrame and Present. CreateRenderer finds out whether premultiplied blending works,
 * and MakeTexture and ForTextures convert pixels according to that answer. Without a visible
 * screen, drawing goes to a frame texture instead of the window, and ReadPixels reads from
 * whichever is in use. Window size, drawable size and Screen are kept in step by Refresh and
 * ScreenOnResized.
 */
#include "platform/graphics/Display.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/graphics/Graphics.h"
#include "platform/input/Screen.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// The source is added as it is and the destination scaled by one minus the source's alpha, for
// colour and alpha alike, because the colour was already multiplied by its alpha.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Clamped before scaling, so values outside 0 to 1 cannot wrap around in the byte; 0.5 gives 128.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

uint32_t Display::Unpremultiply(uint32_t pixel) {
  const uint32_t a = pixel >> 24;
  if (a == 0 || a == 255) return pixel;
  // Adding a / 2 rounds to the nearest: a channel of 64 at alpha 128 gives (64 * 255 + 64) / 128 =
  // 128. The limit of 255 holds back a channel larger than its alpha, which would otherwise spill
  // into its neighbour. Alpha 0 has returned already, so nothing divides by zero.
  auto channel = [&](int shift) { return std::min<uint32_t>(255, (((pixel >> shift) & 255) * 255 + a / 2) / a); };
  return (a << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

// Changes the pixels in place, and only when the renderer blends straight alpha. Running it twice
// over the same pixels would brighten them twice.
void Display::ForTextures(std::span<uint32_t> pixels) const {
  if (_premultiplied) return;
  for (uint32_t& pixel : pixels) pixel = Unpremultiply(pixel);
}

SDL_Texture* Display::MakeTexture(std::span<const uint32_t> pixels, glm::ivec2 size, std::string_view what) const {
  if (size.x <= 0 || size.y <= 0) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
  if (!texture) {
    Log::Error("{} ({}x{}) could not be made: {}", what, size.x, size.y, SDL_GetError());
    return nullptr;
  }
  if (_premultiplied) {
    SDL_UpdateTexture(texture, nullptr, pixels.data(), size.x * 4);
  } else {
    // The caller's pixels are read-only, so the conversion works on a copy.
    std::vector<uint32_t> straight(pixels.begin(), pixels.end());
    ForTextures(straight);
    SDL_UpdateTexture(texture, nullptr, straight.data(), size.x * 4);
  }
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(_blendMode));
  return texture;
}

Display* Display::Open(const Options& options) {
  // One display at a time: a second call returns the open one and ignores its options.
  if (_current) return _current;
  // SDL reads this hint when a renderer is created, so it has to be set before CreateRenderer
  // runs.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("No display: {}. Set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to run without one",
               SDL_GetError());
    return nullptr;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  bool offscreen = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (offscreen && !options.allowOffscreen) {
    Log::Error("No display: only the '{}' video driver is available. Set DISPLAY or WAYLAND_DISPLAY to show the game",
               driver);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.hidden ? SDL_WINDOW_HIDDEN : 0);
  auto display = std::unique_ptr<Display>(new Display());
  display->_offscreen = offscreen;
  display->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
  if (!display->_window) {
    Log::Error("Could not open a window: {}", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // On failure the unique_ptr runs the destructor, which destroys the window and shuts the video
  // subsystem down.
  if (!display->CreateRenderer()) return nullptr;
  display->Refresh();
  // The event keeps a plain pointer to this display, which is why the destructor has to remove it.
  Screen::Resized.Add(display.get(), &Display::ScreenOnResized);
  _current = display.release();
  return _current;
}

bool Display::CreateRenderer() {
  // Prefer the GPU renderer; fall back to whatever SDL offers.
  _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!_renderer) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    _renderer = SDL_CreateRenderer(_window, -1, 0);
  }
  if (!_renderer) {
    Log::Error("Could not create a renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(_renderer, &info);
  _rendererName = info.name;
  // The smaller side counts, so that a square texture of this size fits both ways. A limit of
  // 16384x8192 gives 8192, and the next line lowers that to 4096; a driver that reports 0 leaves
  // the default in place.
  if (info.max_texture_width > 0) _maxTextureSize = std::min(info.max_texture_width, info.max_texture_height);
  _maxTextureSize = std::min(_maxTextureSize, 4096);
  // The software renderer has no custom blending: textures are then uploaded with straight alpha.
  _blendMode = PremultipliedBlend();
  // SDL returns nonzero for a blend mode the renderer does not support. The answer is kept because
  // pixels and blend mode must agree: premultiplied pixels under straight blending would come out
  // too dark at soft edges.
  _premultiplied = SDL_SetRenderDrawBlendMode(_renderer, static_cast<SDL_BlendMode>(_blendMode)) == 0;
  if (!_premultiplied) {
    _blendMode = SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  }
  return true;
}

Display::~Display() {
  // Raised while the renderer still exists, since destroying the renderer also frees its textures
  // and listeners may hold some.
  Closing.Invoke();
  Screen::Resized.Remove(this, &Display::ScreenOnResized);
  if (_frame) SDL_DestroyTexture(_frame);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_window) SDL_DestroyWindow(_window);
  if (_current == this) _current = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Resize(glm::ivec2 size) {
  SDL_SetWindowSize(_window, size.x, size.y);
  Refresh();
}

// Asks SDL for the sizes again and passes the drawable one on to Screen. The two differ on a
// high-density display, where a window unit covers several pixels.
void Display::Refresh() {
  glm::ivec2 window, drawable;
  SDL_GetWindowSize(_window, &window.x, &window.y);
  if (_offscreen) {
    drawable = window;  // the offscreen surface never grows: the frame texture takes the window's size
  } else {
    SDL_GetRendererOutputSize(_renderer, &drawable.x, &drawable.y);
  }
  _windowSize = window;
  _drawableSize = drawable;
  Screen::SetSize(drawable);
}

void Display::ScreenOnResized() {
  // Only the offscreen window follows Screen. Refresh stores _drawableSize before it calls
  // Screen::SetSize, so a notice raised from there finds equal sizes and ends here.
  if (!_offscreen || Screen::Size() == _drawableSize) return;
  _drawableSize = Screen::Size();
  SDL_SetWindowSize(_window, _drawableSize.x, _drawableSize.y);
  _windowSize = _drawableSize;
}

void Display::EnsureFrameTexture() {
  // The texture is kept from frame to frame and made anew only when the drawable size has changed.
  if (_frame && _frameSize == _drawableSize) return;
  if (_frame) SDL_DestroyTexture(_frame);
  _frame = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, _drawableSize.x,
                             _drawableSize.y);
  _frameSize = _drawableSize;
  if (!_frame) Log::Error("Could not create the frame texture: {}", SDL_GetError());
}

void Display::RestoreTarget() const { SDL_SetRenderTarget(_renderer, _offscreen ? _frame : nullptr); }

void Display::BeginFrame(const Color& clear) {
  // The texture has to exist before RestoreTarget selects it; a null target would mean the window.
  if (_offscreen) EnsureFrameTexture();
  RestoreTarget();
  SDL_RenderSetViewport(_renderer, nullptr);
  SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
  SDL_RenderClear(_renderer);
}

void Display::Present() {
  if (_offscreen) return;  // nobody can see it; the frame stays readable
  SDL_RenderPresent(_renderer);
}

Image Display::ReadPixels() const {
  Image image(_drawableSize.x, _drawableSize.y);
  // Drawing may have left another target selected, and SDL reads from the current one.
  RestoreTarget();
  if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.Data(), _drawableSize.x * 4) != 0) {
    Log::Error("Could not read the frame back: {}", SDL_GetError());
    return {};
  }
  // The frame is opaque; what blending left in its alpha means nothing.
  for (size_t i = 3; i < static_cast<size_t>(image.Width()) * image.Height() * 4; i += 4) image.Data()[i] = 255;
  return image;
}

bool Display::Screenshot(const std::string& path) {
  // Draws first, because SDL does not promise that a frame's pixels survive being presented. A
  // failed read gives an empty image, and then no file is written.
  Graphics::Get().Draw(false);
  Image image = ReadPixels();
  return !image.Empty() && image.SavePng(path);
}

}  // namespace korvath
