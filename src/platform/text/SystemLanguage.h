#pragma once
#include <string_view>

namespace korvath {

/// The languages the device can report and the game can show. The numbers are stored in the preferences, so they
/// never change; the names are the element names of the text table.
enum class SystemLanguage {
  Arabic = 1,
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Turkish = 37,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 43,  // a device language the game has no texts for
};

/// The member name ("ChineseSimplified"), or "Unknown".
std::string_view SystemLanguageName(SystemLanguage language);
/// The language of a POSIX or BCP 47 locale name ("fr_FR.UTF-8", "zh-Hant", "zh_TW"); Unknown for the others.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

}  // namespace korvath
