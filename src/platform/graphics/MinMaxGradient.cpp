/*
 * Picks a particle's colour by mode and reads the same five modes from text. Parse tells the forms
 * apart by their marks, in a fixed order: the word "random", then ';', then '@', and a plain
 * colour last.
 */
#include "platform/graphics/MinMaxGradient.h"

namespace korvath {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

// The caller passes the same random number through a particle's whole life; a new one at each call
// would make its colour flicker. With two colours, 0.25 gives a quarter of the way from colorMin
// to colorMax.
Color MinMaxGradient::Evaluate(float time, float random) const {
  switch (mode) {
    case Mode::Color: return colorMax;
    case Mode::Gradient: return gradientMax.Evaluate(time);
    case Mode::TwoColors: return Color::Lerp(colorMin, colorMax, random);
    case Mode::TwoGradients: return Color::Lerp(gradientMin.Evaluate(time), gradientMax.Evaluate(time), random);
    case Mode::RandomColor: return gradientMax.Evaluate(random);
  }
  return colorMax;
}

bool MinMaxGradient::Parse(std::string_view text, MinMaxGradient& value, std::string& error) {
  text = Trim(text);
  MinMaxGradient parsed;
  // The text is already trimmed, so a lone "random" has no space after it and ends up being read
  // as a colour.
  if (text.starts_with("random ")) {
    auto gradient = Gradient::Parse(text.substr(7));
    if (!gradient) return error = "expected a gradient after 'random'", false;
    parsed.mode = Mode::RandomColor;
    parsed.gradientMax = *gradient;
  } else if (size_t semicolon = text.find(';'); semicolon != std::string_view::npos) {
    std::string_view first = Trim(text.substr(0, semicolon)), second = Trim(text.substr(semicolon + 1));
    // An '@' on either side makes both sides be read as gradients. The ';' has to be looked for
    // before the lone '@', since a pair of gradients contains both.
    if (first.find('@') != std::string_view::npos || second.find('@') != std::string_view::npos) {
      auto low = Gradient::Parse(first), high = Gradient::Parse(second);
      if (!low || !high) return error = "expected two gradients joined by ';'", false;
      parsed.mode = Mode::TwoGradients;
      parsed.gradientMin = *low;
      parsed.gradientMax = *high;
    } else {
      auto low = Color::Parse(first), high = Color::Parse(second);
      if (!low || !high) return error = "expected two colours joined by ';'", false;
      parsed.mode = Mode::TwoColors;
      parsed.colorMin = *low;
      parsed.colorMax = *high;
    }
  } else if (text.find('@') != std::string_view::npos) {
    auto gradient = Gradient::Parse(text);
    if (!gradient) return error = "expected a gradient such as '#fff@0 #000@1 | 1@0 0@1'", false;
    parsed = MinMaxGradient(*gradient);
  } else {
    auto color = Color::Parse(text);
    if (!color)
      return error = "expected a colour, a gradient, two of them joined by ';', or 'random' and a gradient", false;
    parsed = MinMaxGradient(*color);
  }
  // The result is assigned only here, so a failed parse leaves value as it was and sets only
  // error.
  value = std::move(parsed);
  return true;
}

}  // namespace korvath
