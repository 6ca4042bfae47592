#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/support/Color.h"

namespace korvath {

/// A label's text with its tags taken out: the plain text that is shaped, and the runs that colour it, make it
/// bold or put a picture in it. Offsets are byte offsets into `text`.
///
/// Tags: `<b>…</b>`, `<color=#rrggbb>…</color>` (also `#rrggbbaa`, `#rgb` and a few names), and
/// `<sprite name="Crowns">`, which stands for one object-replacement character (U+FFFC) that the picture fills.
/// A tag that is not one of these stays in the text as written.
struct RichText {
  struct ColorRun {
    size_t begin, end;
    Color color;
  };
  struct BoldRun {
    size_t begin, end;
  };
  struct Picture {
    size_t offset;  // of its U+FFFC
    std::string name;
  };

  std::string text;
  std::vector<ColorRun> colors;
  std::vector<BoldRun> bolds;
  std::vector<Picture> pictures;

  static RichText Parse(std::string_view marked);
  /// "#ff8800", "#f80", "#ff880080", "red", "white", ...; nothing when it is none of these.
  static std::optional<Color> ParseColor(std::string_view text);
};

}  // namespace korvath
