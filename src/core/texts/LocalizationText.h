#pragma once
#include <map>
#include <string>
#include <string_view>

#include "core/Observable.h"
#include "platform/text/SystemLanguage.h"

namespace pugi {
class xml_node;
}

namespace korvath {

class ContentErrors;

/// The interface texts in the current language, looked up by key. The table "KOrvLocalTexts" is every file of
/// content/texts joined in name order; each is one XML document whose root holds `TextKey` entries (attribute
/// `name`) with one child element per language (`English`, `French`, ..., `ChineseSimplified`). Texts may hold
/// the escapes \n, \r, \t and \\. Only the current language is kept, and the table is rebuilt when it changes.
class LocalizationText {
 public:
  static constexpr std::string_view kTableName = "KOrvLocalTexts";

  /// The current language; set its value to switch. The table follows it before any label does.
  static Observable<SystemLanguage>& Language();
  /// Settles the language at start: the stored or device language when the game has texts for it, else English.
  static void Initialize();
  /// The key's text, or the key itself when it has none in the current language.
  static std::string GetText(std::string_view key);
  /// Whether some entry of the table has this key, in any language; content's text keys are checked with it.
  static bool HasKey(std::string_view key);
  /// The content check's part: every key has a text in every language, with the English text's placeholders.
  static void CheckTexts(ContentErrors& errors);
  /// Whether the language is written right to left.
  static bool IsRightToLeft(SystemLanguage language) { return language == SystemLanguage::Arabic; }

 private:
  static std::map<std::string, std::string, std::less<>>& Content();
  static std::map<std::string, std::string, std::less<>>& Table();
  static void CreateContent();
  static void AddContent(const pugi::xml_node& root);
  static void LanguageOnChanged(SystemLanguage language);
};

}  // namespace korvath
