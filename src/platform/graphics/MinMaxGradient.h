#pragma once
#include <string_view>

#include "platform/content/FieldText.h"
#include "platform/support/Color.h"
#include "platform/support/Gradient.h"

namespace korvath {

/// A colour that a particle takes from one of five sources: one colour, a gradient over its life, a random
/// pick between two colours, between two gradients, or at a random place on one gradient.
///
/// Content writes "#ffcc00" (a colour), a gradient ("#fff@0 #f80@1 | 1@0 0@1"), two of either joined by ";"
/// ("#f00; #ff0"), or "random " and a gradient.
struct MinMaxGradient {
  enum class Mode { Color, Gradient, TwoColors, TwoGradients, RandomColor };

  Mode mode = Mode::Color;
  Color colorMin;
  Color colorMax;  // the colour of the single-colour mode
  Gradient gradientMin;
  Gradient gradientMax;  // the gradient of the one-gradient modes

  MinMaxGradient() = default;
  MinMaxGradient(const Color& color) : colorMin(color), colorMax(color) {}
  MinMaxGradient(const Gradient& gradient) : mode(Mode::Gradient), gradientMax(gradient) {}

  /// At `time` through a life (0..1), for a particle whose own random number is `random` (0..1).
  Color Evaluate(float time, float random) const;
  static bool Parse(std::string_view text, MinMaxGradient& value, std::string& error);
};

template <>
struct FieldText<MinMaxGradient> {
  static bool Parse(std::string_view text, MinMaxGradient& value, std::string& error) {
    return MinMaxGradient::Parse(text, value, error);
  }
};

}  // namespace korvath
