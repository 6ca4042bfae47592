#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace korvath {

/// A straight (not premultiplied) RGBA colour with channels in 0..1.
///
/// Content writes it as "#rrggbb", "#rrggbbaa" or as three or four numbers ("1 0.5 0", "1 0.5 0 0.8").
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  /// Per channel, with `t` clamped to 0..1.
  static Color Lerp(const Color& from, const Color& to, float t);
  static std::optional<Color> Parse(std::string_view text);
  /// "#rrggbbaa", the form Parse reads back exactly for 8-bit channels.
  std::string ToHex() const;

  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

}  // namespace korvath
