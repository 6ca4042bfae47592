#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/SystemLanguage.h"

namespace korvath {

/// The fonts a language is drawn with: an ordered family list (the first family that has a glyph draws it) and
/// the language tag that picks the right forms of shared characters (Han differs between Japanese, Korean and
/// the two Chinese scripts).
///
/// M PLUS 2 draws Latin and Japanese; it has no Cyrillic and only Japanese Han, so Russian, Arabic, Korean and
/// Chinese are drawn with Noto families. Every list also holds Noto Sans, Noto Sans Arabic and a Noto CJK family, so
/// that a text in another script (a language's own name) is drawn by a font we ship, whatever the language.
class FontFamilies {
 public:
  struct Family {
    std::string_view name;
    std::string_view package;  // the Debian package that installs it
  };

  static const std::vector<Family>& For(SystemLanguage language);
  /// "M PLUS 2,Noto Sans": the list in the form Pango reads.
  static std::string ListFor(SystemLanguage language);
  /// "ja", "ko", "zh-cn", "zh-tw", "ar", ...
  static std::string_view LanguageTag(SystemLanguage language);

  /// The characters of a UTF-8 text that none of the language's installed families can draw, each once, in the
  /// order they first come; spaces and invisible marks (line breaks, direction marks) are not asked about. Text that
  /// is not UTF-8 gives U+FFFD.
  static std::u32string Undrawable(SystemLanguage language, std::string_view text);

  /// Writes one warning per family that the machine lacks, naming the package to install; once per process.
  /// Returns the families that are missing.
  static std::vector<std::string> WarnAboutMissing();
};

}  // namespace korvath
