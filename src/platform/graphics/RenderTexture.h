#pragma once
#include <glm/vec2.hpp>
#include <memory>

#include "platform/graphics/Image.h"

struct SDL_Texture;

namespace korvath {

class Camera;

/// A picture kept on the graphics side, such as a frame a camera drew into a texture of its own
/// (`Graphics::Grab`). It is shown by a `RawImage` and read back only when its pixels are needed.
///
/// Owners share it, so a strip that still shows a frame keeps it alive after its recorder has let it go. The
/// texture goes with the last owner, or earlier when the display closes; then it reads as released.
class RenderTexture {
 public:
  /// What `camera` (the main one when null) draws, into a new texture of `size` pixels (the screen's when
  /// zero); null (logged) without a display or a camera.
  static std::shared_ptr<RenderTexture> Grab(Camera* camera = nullptr, glm::ivec2 size = {0, 0});

  /// A picture made from pixels (a downloaded preview); null for an empty image, and (logged) without a display.
  static std::shared_ptr<RenderTexture> FromImage(const Image& image);

  RenderTexture(SDL_Texture* texture, glm::ivec2 size);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }
  SDL_Texture* Texture() const { return _texture; }
  bool Released() const { return _texture == nullptr; }

  /// A readable copy of the pixels, opaque; empty (logged) once released or when the display cannot read it.
  Image ReadPixels() const;
  /// Lets the texture go now.
  void Release();

 private:
  void DisplayOnClosing() { Release(); }

  SDL_Texture* _texture = nullptr;
  glm::ivec2 _size{0, 0};
};

}  // namespace korvath
