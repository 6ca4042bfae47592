/*
 * Finds the text for a key in the current language and puts it on labels. A LocalizedLabel asks
 * EntitiesManager, which asks TextDatabase, which scans the rows loaded by VendraCSVReader for the
 * column that LocalizationController names. The current language is shared static state, read
 * afresh at each lookup. Load the sheet before labels start: Init does not refresh them, and a
 * lookup in the still empty rows yields an empty text.
 */
#include "channel/TextDatabase.h"

#include <algorithm>
#include <cctype>

#include "channel/VendraLogger.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/input/Device.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(LocalizedLabel);

namespace {

// Works byte by byte, so in the default C locale only the letters A to Z change and multi-byte
// characters pass through. The cast to unsigned char is required, because the character functions
// are undefined for negative values.
std::string Cased(std::string text, int (*change)(int)) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [change](char c) { return static_cast<char>(change(static_cast<unsigned char>(c))); });
  return text;
}

}  // namespace

TextDatabase& TextDatabase::GetInstance() {
  static TextDatabase textDataBaseInstance;
  return textDataBaseInstance;
}

void TextDatabase::Init() { data = VendraCSVReader::Read("localization_sheet"); }

std::string TextDatabase::GetLocalizedText(std::string_view ItemKey, std::string_view LanguageKey) const {
  if (!data) return std::string(kMissingSheetText);
  for (const VendraCSVReader::Row& row : *data) {
    auto key = row.find("Key");
    // Cells are typed, so the key is compared in its text form: a key stored as the number 12
    // matches "12".
    if (key == row.end() || VendraCSVReader::CellText(key->second) != ItemKey) continue;
    auto cell = row.find(LanguageKey);
    // The first row with the key ends the search even if it lacks the column; later duplicates are
    // not consulted.
    return cell == row.end() ? std::string() : VendraCSVReader::CellText(cell->second);
  }
  return {};
}

std::string TextDatabase::GetLocalizedText(std::string_view ItemKey) const {
  return GetLocalizedText(ItemKey, LocalizationController::Column(LocalizationController::CurrentLanguage));
}

void LocalizationController::SetLanguage(Internal_Language language) {
  // Must be stored before the event is raised, because the listening labels read CurrentLanguage
  // while they redraw. Setting the same language again still raises the event.
  CurrentLanguage = language;
  OnLanguageChanged.Invoke();
}

// Assigns the language without raising OnLanguageChanged, so a label that has already started
// keeps its text until the next SetLanguage.
void LocalizationController::Init() {
  CurrentLanguage = GetInternal_Language();
  VendraLogger::LogError("初始化语言:" + std::string(Name(CurrentLanguage)));
}

LocalizationController::Internal_Language LocalizationController::GetInternal_Language() {
  return FromSystemLanguage(Device::GetSystemLanguage());
}

LocalizationController::Internal_Language LocalizationController::FromSystemLanguage(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Internal_Language::Chinese_Simplified;
    case SystemLanguage::ChineseTraditional: return Internal_Language::Chinese_Traditional;
    case SystemLanguage::French: return Internal_Language::French;
    case SystemLanguage::German: return Internal_Language::German;
    case SystemLanguage::Italian: return Internal_Language::Italian;
    case SystemLanguage::Japanese: return Internal_Language::Japanese;
    case SystemLanguage::Korean: return Internal_Language::Korean;
    case SystemLanguage::Portuguese: return Internal_Language::Portuguese;
    case SystemLanguage::Russian: return Internal_Language::Russian;
    case SystemLanguage::Spanish: return Internal_Language::Spanish;
    case SystemLanguage::Turkish: return Internal_Language::Turkish;
    default: return Internal_Language::English;
  }
}

std::string_view LocalizationController::Name(Internal_Language language) {
  // Indexed by the enumerator's value, so the order must match the enumeration, and a new language
  // needs an entry in both. Value 9 gives "Chinese_Simplified", which Column turns into
  // "chinese_simplified".
  static constexpr std::string_view names[] = {"English",
                                               "German",
                                               "French",
                                               "Italian",
                                               "Spanish",
                                               "Japanese",
                                               "Korean",
                                               "Russian",
                                               "Portuguese",
                                               "Chinese_Simplified",
                                               "Chinese_Traditional",
                                               "Turkish"};
  return names[static_cast<int>(language)];
}

std::string LocalizationController::Column(Internal_Language language) {
  return Cased(std::string(Name(language)), [](int c) { return std::tolower(c); });
}

std::string EntitiesManager::GetLocalizedText(std::string_view Key, WordCase w) {
  std::string text = TextDatabase::GetInstance().GetLocalizedText(Key);
  if (LocalizationController::CurrentLanguage != LocalizationController::Internal_Language::English) return text;
  if (w == WordCase::Lower) return Cased(std::move(text), [](int c) { return std::tolower(c); });
  if (w == WordCase::Upper) return Cased(std::move(text), [](int c) { return std::toupper(c); });
  return text;
}

void LocalizedLabel::Describe(Fields& fields) {
  fields("Key", Key);
  fields("Captialize", Captialize).Optional();
}

// The type is qualified because the member Label hides the class of the same name here.
void LocalizedLabel::Awake() { Label = GetGameObject().GetComponent<korvath::Label>(); }

void LocalizedLabel::Start() {
  LocalizationController::OnLanguageChanged.Add(this, &LocalizedLabel::SetLabel);
  // The event reports only later changes, so the first text has to be set by hand.
  SetLabel();
}

void LocalizedLabel::SetLabel() {
  if (!Label || Key.empty()) return;
  // Asks for no casing, since Captialize is applied below, again only for English. The complaint
  // about a missing sheet is not empty, so it does reach the label.
  std::string text = EntitiesManager::GetLocalizedText(Key, EntitiesManager::WordCase::None);
  if (Captialize && LocalizationController::CurrentLanguage == LocalizationController::Internal_Language::English)
    text = Cased(std::move(text), [](int c) { return std::toupper(c); });
  if (!text.empty()) Label->SetText(text);
}

}  // namespace korvath
