/*
 * Chooses an ordered list of font families for a language and checks those lists against the fonts
 * on the machine. For picks the list; ListFor joins it for Pango, and Undrawable tries its
 * families one after another for each character. Undrawable asks InstalledFont, which caches its
 * answers for the life of the process, while WarnAboutMissing compares the lists with the font
 * map's own family names, once. Both answers therefore stay as they were first found, even when a
 * font is installed later.
 */
#include "platform/text/FontFamilies.h"

#include <pango/pangocairo.h>

#include <map>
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

// Each list goes on with the families of the other scripts, for the texts that every language writes in their own
// script (the names in the language window).
const std::vector<FontFamilies::Family> kLatin{kMplus2, kNotoSans, kNotoArabic, kCjkSc};
// The Japanese CJK family comes right after M PLUS 2, so Han that the first lacks still gets its
// Japanese form.
const std::vector<FontFamilies::Family> kJapanese{kMplus2, kCjkJp, kNotoSans, kNotoArabic};
const std::vector<FontFamilies::Family> kCyrillic{kNotoSans, kNotoArabic, kCjkSc};
const std::vector<FontFamilies::Family> kArabic{kNotoArabic, kNotoSans, kCjkSc};
const std::vector<FontFamilies::Family> kKorean{kCjkKr, kNotoSans, kNotoArabic};
const std::vector<FontFamilies::Family> kSimplified{kCjkSc, kNotoSans, kNotoArabic};
const std::vector<FontFamilies::Family> kTraditional{kCjkTc, kNotoSans, kNotoArabic};

}  // namespace

// The reference is to a constant list that lives as long as the process. English, Turkish, Unknown
// and the other languages without a case share the Latin list.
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

namespace {

// The family's own font, or null when the machine does not have it (the font map would hand out a stand-in).
PangoFont* InstalledFont(std::string_view family) {
  // Made with new and never deleted, so no destructor runs on the cache at exit. std::less<> lets
  // find take the view without building a string.
  static auto* fonts = new std::map<std::string, PangoFont*, std::less<>>();
  if (auto found = fonts->find(family); found != fonts->end()) return found->second;
  PangoFontMap* map = pango_cairo_font_map_get_default();
  static PangoContext* context = pango_font_map_create_context(map);
  const std::string name(family);
  PangoFontDescription* wanted = pango_font_description_new();
  pango_font_description_set_family(wanted, name.c_str());
  pango_font_description_set_absolute_size(wanted, 32 * PANGO_SCALE);
  PangoFont* font = pango_font_map_load_font(map, context, wanted);
  pango_font_description_free(wanted);
  if (font) {
    PangoFontDescription* got = pango_font_describe(font);
    // The name belongs to `got`, so it is compared before that is freed.
    const char* gotFamily = pango_font_description_get_family(got);
    const bool same = gotFamily && g_ascii_strcasecmp(gotFamily, name.c_str()) == 0;
    pango_font_description_free(got);
    if (!same) {
      g_object_unref(font);
      font = nullptr;
    }
  }
  // Null is stored as well, so a missing family is searched for only once.
  return fonts->emplace(name, font).first->second;
}

// Spaces, controls and the marks that shape or direct text without a glyph of their own.
bool Invisible(gunichar c) {
  if (g_unichar_isspace(c)) return true;
  const GUnicodeType type = g_unichar_type(c);
  return type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT;
}

}  // namespace

std::u32string FontFamilies::Undrawable(SystemLanguage language, std::string_view text) {
  std::u32string undrawable;
  const char* at = text.data();
  const char* end = text.data() + text.size();
  while (at < end) {
    gunichar c = g_utf8_get_char_validated(at, end - at);
    // -1 means invalid bytes and -2 a sequence cut short. Only one byte is skipped, so that
    // reading finds the next valid character again.
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
      c = 0xFFFD;
      ++at;
    } else {
      at = g_utf8_next_char(at);
      if (Invisible(c)) continue;
      bool drawn = false;
      for (const Family& family : For(language))
        if (PangoFont* font = InstalledFont(family.name); font && pango_font_has_char(font, c)) {
          drawn = true;
          break;
        }
      if (drawn) continue;
    }
    // The search keeps the first occurrence and the order; several bad bytes thus leave a single
    // U+FFFD.
    if (undrawable.find(static_cast<char32_t>(c)) == std::u32string::npos) undrawable += static_cast<char32_t>(c);
  }
  return undrawable;
}

std::vector<std::string> FontFamilies::WarnAboutMissing() {
  // The static's initializer runs on the first call, and later calls return a copy of its result.
  static const std::vector<std::string> missing = [] {
    std::set<std::string> installed;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    for (int i = 0; i < count; ++i) installed.insert(pango_font_family_get_name(families[i]));
    // Frees only the array; the families belong to the font map.
    g_free(families);

    std::vector<std::string> absent;
    for (const auto* list : {&kLatin, &kJapanese, &kCyrillic, &kArabic, &kKorean, &kSimplified, &kTraditional})
      for (const Family& family : *list) {
        std::string name(family.name);
        // The lists share families, Noto Sans being in all seven, so a name already noted is
        // skipped to warn about it once.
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
