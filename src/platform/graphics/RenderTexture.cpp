#include "platform/graphics/RenderTexture.h"

#include <SDL.h>

#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/support/Log.h"

namespace korvath {

std::shared_ptr<RenderTexture> RenderTexture::Grab(Camera* camera, glm::ivec2 size) {
  return Graphics::Get().Grab(camera, size);
}

RenderTexture::RenderTexture(SDL_Texture* texture, glm::ivec2 size) : _texture(texture), _size(size) {
  Display::Closing.Add(this, &RenderTexture::DisplayOnClosing);
}

RenderTexture::~RenderTexture() {
  Display::Closing.Remove(this, &RenderTexture::DisplayOnClosing);
  Release();
}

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
  const bool read = SDL_SetRenderTarget(renderer, _texture) == 0 &&
                    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, image.Data(), _size.x * 4) == 0;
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
