#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "platform/support/Color.h"

namespace korvath {

/// Colour over a position 0..1, with colour keys and alpha keys kept apart (so a tint can replace the colours
/// and keep the alpha). Positions outside 0..1 and outside the keys clamp. No colour keys reads as white, no
/// alpha keys as opaque.
///
/// Content writes the colour keys, then optionally "|" and the alpha keys: "#ffffff@0 #ff8000@1 | 1@0 0@1".
/// Colour keys written with an alpha ("#ff800080@0") give the alpha keys when none follow the bar.
class Gradient {
 public:
  struct ColorKey {
    Color color;  // alpha unused
    float time = 0;
  };
  struct AlphaKey {
    float alpha = 1;
    float time = 0;
  };
  enum class Mode { Blend, Fixed };  // Fixed steps at each key

  Gradient() = default;
  Gradient(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  /// One colour everywhere.
  static Gradient Solid(const Color& color);
  static std::optional<Gradient> Parse(std::string_view text);

  Color Evaluate(float time) const;
  void SetKeys(std::vector<ColorKey> colorKeys, std::vector<AlphaKey> alphaKeys);
  const std::vector<ColorKey>& ColorKeys() const { return _colorKeys; }
  const std::vector<AlphaKey>& AlphaKeys() const { return _alphaKeys; }
  Mode GetMode() const { return _mode; }
  void SetMode(Mode mode) { _mode = mode; }
  bool operator==(const Gradient&) const = default;

 private:
  std::vector<ColorKey> _colorKeys;  // sorted by time
  std::vector<AlphaKey> _alphaKeys;  // sorted by time
  Mode _mode = Mode::Blend;
};

}  // namespace korvath
