/*
 * Wraps one SDL texture whose life is bound to the display. FromImage copies pixels into a static
 * texture, and ReadPixels goes the other way by binding the texture as render target for a moment.
 * Each object listens to Display::Closing from constructor to destructor, so the texture goes when
 * the display closes even if owners remain.
 */
#include "platform/graphics/RenderTexture.h"

#include <SDL.h>

#include <vector>

#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/support/Log.h"

namespace korvath {

std::shared_ptr<RenderTexture> RenderTexture::Grab(Camera* camera, glm::ivec2 size) {
  return Graphics::Get().Grab(camera, size);
}

std::shared_ptr<RenderTexture> RenderTexture::FromImage(const Image& image) {
  Display* display = Display::Current();
  if (image.Empty()) return nullptr;  // whoever made it said why
  if (!display) {
    Log::Error("No picture can be made: no display");
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTexture(display->Renderer(), SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                           image.Width(), image.Height());
  if (!texture) {
    Log::Error("Could not make a picture of {} x {}: {}", image.Width(), image.Height(), SDL_GetError());
    return nullptr;
  }
  // Drawing blends premultiplied, as the art's pages are.
  std::vector<uint8_t> pixels(image.Data(), image.Data() + static_cast<size_t>(image.Width()) * image.Height() * 4);
  // Each colour is scaled by its alpha, rounding down: 200 at alpha 128 becomes 25600 / 255 = 100.
  // Alpha itself is left alone.
  if (display->Premultiplied())
    for (size_t i = 0; i < pixels.size(); i += 4)
      for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<uint8_t>(pixels[i + c] * pixels[i + 3] / 255);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), image.Width() * 4);
  SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(display->BlendMode()));
  return std::make_shared<RenderTexture>(texture, glm::ivec2(image.Width(), image.Height()));
}

RenderTexture::RenderTexture(SDL_Texture* texture, glm::ivec2 size) : _texture(texture), _size(size) {
  Display::Closing.Add(this, &RenderTexture::DisplayOnClosing);
}

RenderTexture::~RenderTexture() {
  Display::Closing.Remove(this, &RenderTexture::DisplayOnClosing);
  Release();
}

// May run twice, on closing and again in the destructor; the null pointer keeps the texture from
// being destroyed a second time.
void RenderTexture::Release() {
  if (_texture) SDL_DestroyTexture(_texture);
  _texture = nullptr;
}

Image RenderTexture::ReadPixels() const {
  Display* display = Display::Current();
  if (!_texture || !display) {
    Log::Error("A picture that is gone cannot be read");
    return {};
  }
  SDL_Renderer* renderer = display->Renderer();
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  Image image(_size.x, _size.y);
  // SDL binds only textures made with target access, so a static one from FromImage ends with an
  // empty image.
  const bool read = SDL_SetRenderTarget(renderer, _texture) == 0 &&
                    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.Data(), _size.x * 4) == 0;
  // The old target comes back on failure too, or later drawing would land in this texture.
  SDL_SetRenderTarget(renderer, previous);
  if (!read) {
    Log::Error("Could not read a picture back: {}", SDL_GetError());
    return {};
  }
  // What the cameras draw is opaque; the target's alpha is whatever blending left in it.
  for (size_t i = 3; i < static_cast<size_t>(_size.x) * _size.y * 4; i += 4) image.Data()[i] = 255;
  return image;
}

}  // namespace korvath
