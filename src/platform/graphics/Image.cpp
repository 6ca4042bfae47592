#include "platform/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string_view>
#include <type_traits>

#include "platform/support/Log.h"
#include "platform/support/SharedLibrary.h"

namespace korvath {
namespace {

// SDL_image, opened when a picture is first read or written rather than linked: a round reads and writes none, and
// loading the library with its PNG, JPEG, TIFF and WebP libraries took most of a MiB at every start.
struct SdlImage {
  decltype(&::IMG_Load) load = nullptr;
  decltype(&::IMG_LoadTyped_RW) loadTyped = nullptr;
  decltype(&::IMG_SavePNG) savePng = nullptr;
  decltype(&::IMG_SavePNG_RW) savePngStream = nullptr;
};

// The library; null, with the reason logged once, when it cannot be opened.
const SdlImage* Library() {
  static const SdlImage* library = []() -> const SdlImage* {
    static SdlImage image;
    SharedLibrary shared;
    std::string why;
    if (!shared.Open("libSDL2_image-2.0.so.0", why)) {
      Log::Error("SDL_image cannot be opened: {}", why);
      return nullptr;
    }
    decltype(&::IMG_Init) init = nullptr;
    shared.Bind(init, "IMG_Init");
    shared.Bind(image.load, "IMG_Load");
    shared.Bind(image.loadTyped, "IMG_LoadTyped_RW");
    shared.Bind(image.savePng, "IMG_SavePNG");
    shared.Bind(image.savePngStream, "IMG_SavePNG_RW");
    if (!shared.Whole()) {
      Log::Error("SDL_image lacks what pictures call");
      return nullptr;
    }
    init(IMG_INIT_PNG);
    return &image;
  }();
  return library;
}

// The image's bytes seen as an SDL surface; no copy.
SDL_Surface* Wrap(const Image& image) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.Data()), image.Width(), image.Height(), 32,
                                            image.Width() * 4, SDL_PIXELFORMAT_ABGR8888);
}

}  // namespace

uint32_t Image::Pixel(int x, int y) const {
  const uint8_t* at = _pixels.data() + (static_cast<size_t>(y) * _width + x) * 4;
  return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}

std::vector<uint8_t> Image::EncodePng() const {
  std::vector<uint8_t> bytes;
  if (Empty()) return bytes;
  const SdlImage* library = Library();
  if (!library) return bytes;
  SDL_Surface* surface = Wrap(*this);
  // SDL has no growing memory stream: encode into a buffer larger than any PNG of this size can be (stored
  // deflate blocks, a filter byte a row, the headers).
  size_t capacity = _pixels.size() + _pixels.size() / 1000 + static_cast<size_t>(_height) * 8 + 4096;
  bytes.resize(capacity);
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(capacity));
  bool ok = surface && stream && library->savePngStream(surface, stream, 0) == 0;
  size_t written = ok ? static_cast<size_t>(SDL_RWtell(stream)) : 0;
  if (stream) SDL_RWclose(stream);
  if (surface) SDL_FreeSurface(surface);
  if (!ok) {
    Log::Error("PNG encoding failed: {}", SDL_GetError());
    bytes.clear();
  } else {
    bytes.resize(written);
  }
  return bytes;
}

bool Image::SavePng(const std::string& path) const {
  if (Empty()) {
    Log::Error("Nothing to save as {}", path);
    return false;
  }
  const SdlImage* library = Library();
  if (!library) return false;
  SDL_Surface* surface = Wrap(*this);
  bool ok = surface && library->savePng(surface, path.c_str()) == 0;
  if (surface) SDL_FreeSurface(surface);
  if (!ok) Log::Error("Could not save {}: {}", path, SDL_GetError());
  return ok;
}

namespace {

// The surface's pixels as RGBA rows; frees the surface.
Image FromSurface(SDL_Surface* loaded) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return {};
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image.Data() + static_cast<size_t>(y) * rgba->w * 4,
                static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return image;
}

// The width and height a PNG's header names, read before anything is decoded; false when it is no PNG.
bool PngSize(std::string_view bytes, uint32_t& width, uint32_t& height) {
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR") return false;
  auto big = [&](size_t at) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  width = big(16);
  height = big(20);
  return true;
}

}  // namespace

Image Image::LoadPng(const std::string& path) {
  const SdlImage* library = Library();
  if (!library) return {};
  SDL_Surface* loaded = library->load(path.c_str());
  if (!loaded) {
    Log::Error("Could not load {}: {}", path, IMG_GetError());
    return {};
  }
  return FromSurface(loaded);
}

Image Image::DecodePng(std::string_view bytes, int maxSide) {
  uint32_t width = 0, height = 0;
  if (!PngSize(bytes, width, height)) {
    Log::Error("Not a PNG picture ({} bytes)", bytes.size());
    return {};
  }
  if (width == 0 || height == 0 || width > static_cast<uint32_t>(maxSide) || height > static_cast<uint32_t>(maxSide)) {
    Log::Error("A PNG picture of {} x {} is refused: at most {} a side", width, height, maxSide);
    return {};
  }
  const SdlImage* library = Library();
  if (!library) return {};
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = source ? library->loadTyped(source, 1, "PNG") : nullptr;
  if (!loaded) {
    Log::Error("Could not decode a PNG picture: {}", IMG_GetError());
    return {};
  }
  return FromSurface(loaded);
}

}  // namespace korvath
