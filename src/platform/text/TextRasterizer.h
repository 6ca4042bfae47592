#pragma once
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextStyle.h"

namespace korvath {

/// A label's text to draw into an image.
struct TextRequest {
  std::string text;  // with tags (see RichText)
  TextStyle style;
  glm::vec2 box{0, 0};  // canvas units
  float density = 1;    // pixels per canvas unit
  /// Width over height of an inline picture; 1 when not given or for a name it does not know.
  std::function<float(std::string_view name)> pictureAspect;
};

/// The drawn text. The image covers the ink (outline included), which may reach past the box.
struct TextImage {
  struct Picture {
    std::string name;
    glm::vec2 topLeft, size;  // canvas units, from the box's top left, y down
  };

  int width = 0, height = 0;      // pixels; 0 for a text with no ink
  std::vector<uint32_t> pixels;   // premultiplied ARGB, one 32-bit word a pixel, rows top to bottom
  glm::vec2 topLeft{0, 0};        // the image's top left in canvas units, from the box's top left, y down
  std::vector<Picture> pictures;  // where inline pictures go; the image leaves their place empty
  float size = 0;                 // the font size used, after shrinking
  int lines = 0;
  bool wordBroken = false;  // a word was cut across two lines for want of room (shrinking avoids it when it can)
  glm::vec2 extent{0, 0};   // the laid-out text's size, canvas units
};

/// Shapes and draws label texts with Pango and cairo: fallback across each language's fonts, joining and
/// right-to-left runs, wrapping, shrinking to fit, outline, colour and bold runs, and space for inline pictures.
/// Main thread only.
class TextRasterizer {
 public:
  static TextImage Render(const TextRequest& request);
  /// As Render without drawing: size, lines, extent and picture places only.
  static TextImage Measure(const TextRequest& request);

  /// The font size, in pixels, at which shrinking texts are measured, whatever size they end at.
  static constexpr float kMeasuringSize = 32;
  /// Lays a short text out in the style's fonts at that size in pixels, so that they are looked up before a text
  /// needs them: the font map looks a text's fonts up anew for every size, which costs milliseconds. False when
  /// that size was laid out before (nothing done).
  static bool Prepare(const TextStyle& style, float pixelSize);
  /// Whether a text in the style's fonts was laid out at that size in pixels.
  static bool IsPrepared(const TextStyle& style, float pixelSize);
  /// Whether any text was laid out since the last call.
  static bool TakeLaidOut();
};

}  // namespace korvath
