#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channel/VendraCSVReader.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/text/SystemLanguage.h"

namespace korvath {

class Label;

/// The publisher's own text sheet "localization_sheet": a "Key" column and one column per language, named by
/// the language in lower case. It is apart from the game's text table and serves only labels that carry a
/// `LocalizedLabel`.
class TextDatabase {
 public:
  using BasicDelegate = void (*)();

  static TextDatabase& GetInstance();

  /// Reads the sheet; once, when the channel helper wakes.
  void Init();
  /// The text of the first row whose key is `ItemKey`, in column `LanguageKey`; empty for an unknown key or
  /// column, and a fixed complaint when the sheet is missing.
  std::string GetLocalizedText(std::string_view ItemKey, std::string_view LanguageKey) const;
  /// The same in the current sheet language.
  std::string GetLocalizedText(std::string_view ItemKey) const;

  /// Sets the rows directly (the sheet's reader does this in `Init`).
  void SetData(std::optional<std::vector<VendraCSVReader::Row>> rows) { data = std::move(rows); }

  static constexpr std::string_view kMissingSheetText =
      " lacalization_sheet in Resources There is no , Please see ths Resoutces lacalization_sheet";

 private:
  /// Empty until `Init`; no value after it when the sheet is missing.
  std::optional<std::vector<VendraCSVReader::Row>> data = std::vector<VendraCSVReader::Row>{};
};

/// The sheet's language. In this game nothing sets it, so the sheet speaks English.
class LocalizationController {
 public:
  enum class Internal_Language {
    English = 0,
    German = 1,
    French = 2,
    Italian = 3,
    Spanish = 4,
    Japanese = 5,
    Korean = 6,
    Russian = 7,
    Portuguese = 8,
    Chinese_Simplified = 9,
    Chinese_Traditional = 10,
    Turkish = 11,
  };

  static inline Internal_Language CurrentLanguage = Internal_Language::English;
  /// Raised after every `SetLanguage`.
  static inline Event<> OnLanguageChanged;

  static void SetLanguage(Internal_Language language);
  /// Takes the device's language and writes it to the channel's log.
  static void Init();
  /// The sheet language of the device's language; English for every language the sheet lacks.
  static Internal_Language GetInternal_Language();
  static Internal_Language FromSystemLanguage(SystemLanguage language);
  /// The member name ("Chinese_Simplified").
  static std::string_view Name(Internal_Language language);
  /// The sheet column of a language: its member name in lower case.
  static std::string Column(Internal_Language language);
};

/// Looks sheet texts up with an optional letter case.
class EntitiesManager {
 public:
  enum class WordCase { None = 0, Lower = 1, Upper = 2 };

  /// The sheet text of `Key` in the current sheet language; cased by `w` only in English.
  static std::string GetLocalizedText(std::string_view Key, WordCase w);
};

/// Binds the plain label on its object to a sheet key; an empty text keeps the label as designed.
class LocalizedLabel final : public Component {
 public:
  void SetLabel();
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;

  Ref<korvath::Label> Label;
  std::string Key;
  bool Captialize = false;
};

}  // namespace korvath
