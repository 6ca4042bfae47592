#include "platform/text/FontFamilies.h"

#include <pango/pangocairo.h>

#include <set>

#include "platform/support/Log.h"

namespace korvath {

namespace {

constexpr std::string_view kMplus = "fonts-mplus";
constexpr std::string_view kNotoCore = "fonts-noto-core";
constexpr std::string_view kNotoCjk = "fonts-noto-cjk";

const FontFamilies::Family kMplus2{"M PLUS 2", kMplus};
const FontFamilies::Family kNotoSans{"Noto Sans", kNotoCore};
const FontFamilies::Family kNotoArabic{"Noto Sans Arabic", kNotoCore};
const FontFamilies::Family kCjkJp{"Noto Sans CJK JP", kNotoCjk};
const FontFamilies::Family kCjkKr{"Noto Sans CJK KR", kNotoCjk};
const FontFamilies::Family kCjkSc{"Noto Sans CJK SC", kNotoCjk};
const FontFamilies::Family kCjkTc{"Noto Sans CJK TC", kNotoCjk};

const std::vector<FontFamilies::Family> kLatin{kMplus2, kNotoSans};
const std::vector<FontFamilies::Family> kJapanese{kMplus2, kCjkJp, kNotoSans};
const std::vector<FontFamilies::Family> kCyrillic{kNotoSans};
const std::vector<FontFamilies::Family> kArabic{kNotoArabic, kNotoSans};
const std::vector<FontFamilies::Family> kKorean{kCjkKr, kNotoSans};
const std::vector<FontFamilies::Family> kSimplified{kCjkSc, kNotoSans};
const std::vector<FontFamilies::Family> kTraditional{kCjkTc, kNotoSans};

}  // namespace

const std::vector<FontFamilies::Family>& FontFamilies::For(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Japanese: return kJapanese;
    case SystemLanguage::Russian: return kCyrillic;
    case SystemLanguage::Arabic: return kArabic;
    case SystemLanguage::Korean: return kKorean;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return kSimplified;
    case SystemLanguage::ChineseTraditional: return kTraditional;
    default: return kLatin;
  }
}

std::string FontFamilies::ListFor(SystemLanguage language) {
  std::string list;
  for (const Family& family : For(language)) {
    if (!list.empty()) list += ',';
    list += family.name;
  }
  return list;
}

std::string_view FontFamilies::LanguageTag(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Arabic: return "ar";
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return "zh-cn";
    case SystemLanguage::ChineseTraditional: return "zh-tw";
    case SystemLanguage::French: return "fr";
    case SystemLanguage::German: return "de";
    case SystemLanguage::Italian: return "it";
    case SystemLanguage::Japanese: return "ja";
    case SystemLanguage::Korean: return "ko";
    case SystemLanguage::Portuguese: return "pt";
    case SystemLanguage::Russian: return "ru";
    case SystemLanguage::Spanish: return "es";
    case SystemLanguage::Turkish: return "tr";
    default: return "en";
  }
}

std::vector<std::string> FontFamilies::WarnAboutMissing() {
  static const std::vector<std::string> missing = [] {
    std::set<std::string> installed;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i) installed.insert(pango_font_family_get_name(families[i]));
    g_free(families);

    std::vector<std::string> absent;
    for (const auto* list : {&kLatin, &kJapanese, &kCyrillic, &kArabic, &kKorean, &kSimplified, &kTraditional})
      for (const Family& family : *list) {
        std::string name(family.name);
        if (installed.count(name) || std::find(absent.begin(), absent.end(), name) != absent.end()) continue;
        absent.push_back(name);
        Log::Info("warning: font \"{}\" is missing; texts fall back to other fonts. Install the Debian package {}",
                  name, family.package);
      }
    return absent;
  }();
  return missing;
}

}  // namespace korvath
