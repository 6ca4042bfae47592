#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// Pixels in memory: RGBA, 8 bits a channel, straight alpha, rows top to bottom. What a capture or a screenshot
/// reads back, and what sharing encodes as PNG.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : _width(width), _height(height), _pixels(static_cast<size_t>(width * height) * 4) {}

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool Empty() const { return _pixels.empty(); }
  uint8_t* Data() { return _pixels.data(); }
  const uint8_t* Data() const { return _pixels.data(); }
  /// The pixel at (x, y) as 0xRRGGBBAA.
  uint32_t Pixel(int x, int y) const;

  /// PNG bytes; empty on failure (logged).
  std::vector<uint8_t> EncodePng() const;
  /// Writes a PNG file; false on failure (logged).
  bool SavePng(const std::string& path) const;
  /// Reads a PNG file; an empty image on failure (logged).
  static Image LoadPng(const std::string& path);
  /// Decodes PNG bytes from outside; anything that is not a PNG, or is larger than `maxSide` pixels a side
  /// (checked before decoding), gives an empty image (logged).
  static Image DecodePng(std::string_view bytes, int maxSide);

 private:
  int _width = 0;
  int _height = 0;
  std::vector<uint8_t> _pixels;
};

}  // namespace korvath
