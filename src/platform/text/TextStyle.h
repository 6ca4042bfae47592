#pragma once
#include <utility>

#include "platform/content/Fields.h"
#include "platform/support/Color.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {

/// Where the text sits in its box.
enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::pair<const char*, TextAlignment> values[] = {
      {"TopLeft", TextAlignment::TopLeft},        {"Top", TextAlignment::Top},
      {"TopRight", TextAlignment::TopRight},      {"Left", TextAlignment::Left},
      {"Center", TextAlignment::Center},          {"Right", TextAlignment::Right},
      {"BottomLeft", TextAlignment::BottomLeft},  {"Bottom", TextAlignment::Bottom},
      {"BottomRight", TextAlignment::BottomRight}};
};

/// How a label's text looks. Sizes are in canvas units; the rasteriser multiplies them by the density.
struct TextStyle {
  float size = 36;
  /// Shrinks the text until it fits its box, down to `minSize` at most; the text is never enlarged.
  bool shrinkToFit = false;
  float minSize = 12;
  /// Breaks lines at the box's width (words first, then characters); otherwise lines run past it.
  bool wrap = true;
  bool bold = false;
  TextAlignment alignment = TextAlignment::Center;
  Color color = Color::White();  // colour tags override it
  /// A stroke around each glyph, drawn beneath it; 0 draws none.
  float outlineWidth = 0;
  Color outlineColor{0.169f, 0.129f, 0.251f, 1};  // #2b2140, the outline of everything that acts
  /// Lays the whole text out right to left, each paragraph as if it began with U+202E: letters and digits alike
  /// run right to left, so a caller that wants 25 to read as 25 writes "52".
  bool rightToLeft = false;
  /// Chooses the fonts and the forms of shared characters.
  SystemLanguage language = SystemLanguage::English;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace korvath
