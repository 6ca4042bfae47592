#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>

#include "platform/graphics/Image.h"
#include "platform/scene/Event.h"
#include "platform/support/Color.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace korvath {

/// The window and its renderer: SDL's geometry renderer, on OpenGL ES 2 when the machine has it.
///
/// Sizes: the window size is in the desktop's points, the drawable size in pixels (larger on a HiDPI screen);
/// all drawing is in drawable pixels. The orientation is the window's shape. Without a display SDL offers the
/// offscreen driver: the playtest and the tests ask for it, the game refuses it with a clear message. There the
/// frame is drawn into a texture of its own, since the offscreen surface keeps its first size. `Screen` always
/// holds the drawable size.
class Display {
 public:
  struct Options {
    std::string title = "Korvath";
    glm::ivec2 size{1280, 720};
    bool hidden = false;
    /// Accept running with no display at all (tests, the playtest).
    bool allowOffscreen = false;
  };

  /// Raised while the renderer still exists, just before the display closes: textures go now.
  static inline Event<> Closing;

  /// Opens the window; null (with a logged reason) when there is no display or no renderer.
  static Display* Open(const Options& options);
  /// The open display, or null.
  static Display* Current() { return _current; }
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  glm::ivec2 WindowSize() const { return _windowSize; }
  glm::ivec2 DrawableSize() const { return _drawableSize; }
  /// Drawable pixels per window point.
  float PixelRatio() const { return _windowSize.y > 0 ? float(_drawableSize.y) / float(_windowSize.y) : 1.0f; }
  bool IsPortrait() const { return _drawableSize.x < _drawableSize.y; }
  bool Offscreen() const { return _offscreen; }
  const std::string& RendererName() const { return _rendererName; }
  int MaxTextureSize() const { return _maxTextureSize; }

  /// Sets the window size in points. Offscreen, a resize of `Screen` (the playtest's) resizes the frame too.
  void Resize(glm::ivec2 size);
  /// Re-reads the sizes after the window reported a change, and passes the drawable size on to `Screen`.
  void Refresh();

  /// Whether textures blend premultiplied (true on every GPU renderer; the software one lacks custom blending).
  bool Premultiplied() const { return _premultiplied; }
  /// The blend mode for textures and untextured geometry.
  int BlendMode() const { return _blendMode; }
  /// Premultiplied ARGB pixels as this display's textures take them: unchanged where it blends premultiplied,
  /// else straight (each colour divided back by its alpha).
  void ForTextures(std::span<uint32_t> pixels) const;
  /// A static texture of premultiplied ARGB pixels, in the display's blend mode; null, with the reason logged
  /// for `what`, when it cannot be made.
  SDL_Texture* MakeTexture(std::span<const uint32_t> pixels, glm::ivec2 size, std::string_view what) const;

  /// One premultiplied ARGB pixel made straight, rounded to the nearest.
  static uint32_t Unpremultiply(uint32_t pixel);

  /// Starts a frame on the window (or on the frame texture when offscreen), cleared to `clear`.
  void BeginFrame(const Color& clear);
  /// Shows the frame.
  void Present();
  /// The pixels of the frame drawn so far (call between BeginFrame and Present).
  Image ReadPixels() const;
  /// Draws the frame now (frames may not be drawn, as in the playtest) and saves it as a PNG.
  bool Screenshot(const std::string& path);

  SDL_Window* Window() const { return _window; }
  SDL_Renderer* Renderer() const { return _renderer; }
  /// Sets the render target back to the frame (after drawing into a texture of one's own).
  void RestoreTarget() const;

 private:
  Display() = default;
  bool CreateRenderer();
  void ScreenOnResized();
  void EnsureFrameTexture();

  static inline Display* _current = nullptr;
  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Texture* _frame = nullptr;  // offscreen only
  glm::ivec2 _frameSize{0, 0};
  glm::ivec2 _windowSize{0, 0};
  glm::ivec2 _drawableSize{0, 0};
  std::string _rendererName;
  int _maxTextureSize = 2048;
  int _blendMode = 0;
  bool _premultiplied = true;
  bool _offscreen = false;
};

}  // namespace korvath
