/*
 * Translates between the language enum, its member names and locale names. A locale is cut at its
 * first separator; the lowercased front part is looked up in kCodes, except for "zh", whose
 * remainder ChineseOf reads to choose the script.
 */
#include "platform/text/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace korvath {

namespace {

constexpr std::array<std::pair<SystemLanguage, std::string_view>, 15> kNames{{
    {SystemLanguage::Arabic, "Arabic"},
    {SystemLanguage::Chinese, "Chinese"},
    {SystemLanguage::English, "English"},
    {SystemLanguage::French, "French"},
    {SystemLanguage::German, "German"},
    {SystemLanguage::Italian, "Italian"},
    {SystemLanguage::Japanese, "Japanese"},
    {SystemLanguage::Korean, "Korean"},
    {SystemLanguage::Portuguese, "Portuguese"},
    {SystemLanguage::Russian, "Russian"},
    {SystemLanguage::Spanish, "Spanish"},
    {SystemLanguage::Turkish, "Turkish"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified"},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional"},
    {SystemLanguage::Unknown, "Unknown"},
}};

// Chinese is left out, since its code alone does not tell the script.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 11> kCodes{{
    {"ar", SystemLanguage::Arabic},
    {"en", SystemLanguage::English},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"tr", SystemLanguage::Turkish},
}};

// Traditional characters are written in Taiwan, Hong Kong and Macao, or when the script is named.
SystemLanguage ChineseOf(std::string_view rest) {
  std::string lower(rest);
  // tolower is undefined for a negative char, hence the lambda's unsigned parameter.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // The mark may stand anywhere in the rest: "_TW.UTF-8" and "-Hant-HK" both match. A bare "zh"
  // has no rest and is simplified.
  for (std::string_view mark : {"hant", "tw", "hk", "mo"})
    if (lower.find(mark) != std::string::npos) return SystemLanguage::ChineseTraditional;
  return SystemLanguage::ChineseSimplified;
}

}  // namespace

std::string_view SystemLanguageName(SystemLanguage language) {
  for (const auto& [value, name] : kNames)
    if (value == language) return name;
  // Reached only by a number outside the enum, for example one cast from an integer.
  return "Unknown";
}

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  // "fr_FR.UTF-8" is cut to "fr"; without a separator `end` is npos and the whole name is the
  // code.
  size_t end = locale.find_first_of("_-.@");
  std::string code(locale.substr(0, end));
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string_view rest = end == std::string_view::npos ? std::string_view() : locale.substr(end);
  if (code == "zh") return ChineseOf(rest);
  for (const auto& [known, language] : kCodes)
    if (code == known) return language;
  return SystemLanguage::Unknown;
}

}  // namespace korvath
