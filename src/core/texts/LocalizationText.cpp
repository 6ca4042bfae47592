/*
 * Builds a key-to-text table for the current language from the XML files, and checks those files
 * for missing texts, differing placeholders and characters without a font. Setting Language() is
 * the way to switch: its handler stores the choice, updates the labels' fonts and rebuilds the
 * table. GetText fills the table when it is still empty, so it also works before any switch.
 * HasKey keeps its own set of keys, because the table leaves out entries that lack the current
 * language.
 */
#include "core/texts/LocalizationText.h"

#include <fmt/format.h>

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

#include "core/ExtentionMethods.h"
#include "core/settings/GameSettings.h"
#include "platform/canvas/Label.h"
#include "platform/content/Content.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/TextKey.h"
#include "platform/support/Log.h"
#include "platform/text/FontFamilies.h"

namespace korvath {
namespace {

// English is not listed, because Initialize falls back to it for whatever is missing here and
// CheckTexts adds it by itself. Adding a language makes CheckTexts demand its text for every key.
constexpr std::array kSupported = {
    SystemLanguage::Arabic,
    SystemLanguage::Chinese,
    SystemLanguage::French,
    SystemLanguage::German,
    SystemLanguage::Italian,
    SystemLanguage::Japanese,
    SystemLanguage::Korean,
    SystemLanguage::Portuguese,
    SystemLanguage::Russian,
    SystemLanguage::Spanish,
    SystemLanguage::Turkish,
    SystemLanguage::ChineseSimplified,
    SystemLanguage::ChineseTraditional,
};

// The element that holds a language's texts; Chinese reads the simplified texts.
std::string_view ElementName(SystemLanguage language) {
  return language == SystemLanguage::Chinese ? "ChineseSimplified" : SystemLanguageName(language);
}

// All the text below an element, in document order.
std::string InnerText(const pugi::xml_node& element) {
  std::string text;
  // Nested elements give their text but lose their tags, so a sprite tag meant for the label has
  // to be escaped or placed in CDATA.
  for (const pugi::xml_node node : element.children()) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
      text += node.value();
    else if (node.type() == pugi::node_element)
      text += InnerText(node);
  }
  return text;
}

// Calls `visit` with the root element of every file of the table, in name order.
template <class Visit>
void ForEachFile(Visit visit) {
  for (const std::string& name : Content::List("texts", ".xml")) {
    const std::string path = Content::Path("texts/" + name + ".xml");
    pugi::xml_document document;
    // A file that does not parse is logged and left out; the others still load.
    if (const pugi::xml_parse_result parsed = document.load_file(path.c_str()); !parsed) {
      Log::Error("{}: {} at byte {}", path, parsed.description(), parsed.offset);
      continue;
    }
    // The document ends with this pass, so a visitor must copy the strings it needs and keep no
    // nodes.
    visit(document.document_element());
  }
}

// Content refers to texts by key; loading refuses a key that no entry has.
[[maybe_unused]] const bool keysChecked = (TextKey::SetCheck(&LocalizationText::HasKey), true);

// A text's placeholders, sorted: every "{...}" and every "<sprite ...>" tag, which a translation must keep.
std::vector<std::string> Placeholders(std::string_view text) {
  std::vector<std::string> found;
  for (size_t at = 0; at < text.size(); ++at) {
    const bool brace = text[at] == '{';
    // substr stops at the end of the text, so this test is valid for the last few characters too.
    const bool sprite = text.substr(at, 7) == "<sprite";
    if (!brace && !sprite) continue;
    const size_t end = text.find(brace ? '}' : '>', at);
    // An opening without its end stops the scan, and nothing after it is collected.
    if (end == std::string_view::npos) break;
    found.emplace_back(text.substr(at, end - at + 1));
    at = end;
  }
  // Sorted because a translation may change the order: "{0} of {1}" and "{1}: {0}" give the same
  // list. Repeats are kept, so using {0} twice differs from using it once.
  std::sort(found.begin(), found.end());
  return found;
}

// "U+0416, U+0436": the characters, as code points that a person can search the file for.
std::string CharacterList(const std::u32string& characters) {
  std::string list;
  for (char32_t c : characters) {
    if (!list.empty()) list += ", ";
    list += fmt::format("U+{:04X}", static_cast<uint32_t>(c));
  }
  return list;
}

}  // namespace

void LocalizationText::CheckTexts(ContentErrors& errors) {
  std::vector<SystemLanguage> languages = {SystemLanguage::English};
  // Chinese reads the same element as ChineseSimplified, so checking both would report each error
  // twice.
  for (SystemLanguage language : kSupported)
    if (language != SystemLanguage::Chinese) languages.push_back(language);
  for (const std::string& name : Content::List("texts", ".xml")) {
    const std::string file = "texts/" + name + ".xml";
    std::ifstream in(Content::Path(file), std::ios::binary);
    // Parsed from these same bytes, so that a node's offset can be counted against them for its
    // line number.
    const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document document;
    if (!document.load_buffer(source.data(), source.size())) continue;  // the table's loader reports it
    for (const pugi::xml_node entry : document.document_element().children("TextKey")) {
      const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + entry.offset_debug(), '\n'));
      const std::string key = entry.attribute("name").value();
      // Without an English text this list is empty, so translations that have placeholders are
      // reported as well.
      const std::vector<std::string> english = Placeholders(InnerText(entry.child("English")));
      for (SystemLanguage language : languages) {
        const std::string_view element = ElementName(language);
        const pugi::xml_node text = entry.child(std::string(element).c_str());
        const std::string inner = text ? InnerText(text) : std::string();
        // A missing element and an empty one are the same error, and the other checks are skipped
        // for it.
        if (inner.empty()) {
          errors.Add(file, line, fmt::format("text key \"{}\" has no {} text", key, element));
          continue;
        }
        if (Placeholders(inner) != english)
          errors.Add(file, line,
                     fmt::format("the {} text of \"{}\" has other placeholders than the English one", element, key));
        if (const std::u32string missing = FontFamilies::Undrawable(language, inner); !missing.empty())
          errors.Add(file, line,
                     fmt::format("the {} text of \"{}\" has characters that no font of the language draws: {}", element,
                                 key, CharacterList(missing)));
      }
    }
  }
}

namespace {

// The comma expression registers the check during static initialization; the constant only gives
// the call a place to run.
[[maybe_unused]] const bool textsChecked = (ContentCheck::AddStep("texts", &LocalizationText::CheckTexts), true);

}  // namespace

bool LocalizationText::HasKey(std::string_view key) {
  // Every key of every language, read again when the content folder changes (tools and tests move it).
  static auto* keys = new std::set<std::string, std::less<>>();
  static auto* root = new std::string();
  // An empty set is read again too, so a call made before any texts could be found does not fix
  // the answer.
  if (*root != Content::Root() || keys->empty()) {
    *root = Content::Root();
    keys->clear();
    ForEachFile([&](const pugi::xml_node& table) {
      for (const pugi::xml_node entry : table.children("TextKey")) keys->insert(entry.attribute("name").value());
    });
  }
  return keys->contains(key);
}

// The raw table, without filling it. Code that builds the table must use this and not Content(),
// which would start another build while the table is empty.
std::map<std::string, std::string, std::less<>>& LocalizationText::Table() {
  static auto* table = new std::map<std::string, std::string, std::less<>>();
  return *table;
}

Observable<SystemLanguage>& LocalizationText::Language() {
  static Observable<SystemLanguage>* language = [] {
    Table();  // made first, so the table is there before anyone can change the language
    auto* made = new Observable<SystemLanguage>(GameSettings::Language());
    made->Changed.Add(&LocalizationText::LanguageOnChanged);
    // The handler does not run for the starting value, so the labels are told here. The table
    // stays empty until Content() is first asked.
    Label::SetLanguage(made->Value());
    return made;
  }();
  return *language;
}

void LocalizationText::Initialize() {
  const SystemLanguage stored = GameSettings::Language();
  const bool supported = std::find(kSupported.begin(), kSupported.end(), stored) != kSupported.end();
  // The handler saves what is set here, so a change to English also replaces a stored language
  // that has no texts.
  Language().SetValue(supported ? stored : SystemLanguage::English);
}

std::string LocalizationText::GetText(std::string_view key) {
  const auto& content = Content();
  const auto found = content.find(key);
  // A key without an element for this language shows as itself; an element that is empty shows
  // "Not found: " and the key, as AddContent stored it.
  if (found == content.end() || found->second.empty()) return std::string(key);
  return found->second;
}

std::map<std::string, std::string, std::less<>>& LocalizationText::Content() {
  // Empty means "not built yet", so while the files yield no text each lookup reads them again.
  if (Table().empty()) CreateContent();
  return Table();
}

void LocalizationText::LanguageOnChanged(SystemLanguage language) {
  GameSettings::SetLanguage(language);
  Label::SetLanguage(language);  // the labels' fonts follow the language
  // AddContent reads Language().Value() and not this parameter, so the Observable must already
  // hold the new value when it calls its handlers.
  CreateContent();
}

void LocalizationText::CreateContent() {
  // Without this, every key of the previous language would count as a duplicate in AddContent.
  Table().clear();
  ForEachFile([](const pugi::xml_node& root) { AddContent(root); });
}

void LocalizationText::AddContent(const pugi::xml_node& root) {
  const std::string_view element = ElementName(Language().Value());
  auto& table = Table();
  for (const pugi::xml_node entry : root.children("TextKey")) {
    const std::string key = entry.attribute("name").value();
    pugi::xml_node text;
    for (const pugi::xml_node child : entry.children())
      if (child.type() == pugi::node_element && element == child.name()) {
        text = child;
        break;
      }
    // Skipped before the duplicate test, so a repeated key counts only where both entries have
    // this language.
    if (!text) continue;
    // The table spans all files, so a key repeated in another file is caught too. The message
    // replaces the first text and shows up in the interface.
    if (auto found = table.find(key); found != table.end()) {
      found->second = key + " has been found multiple times in the XML allowed only once!";
      continue;
    }
    const std::string value = InnerText(text);
    table.emplace(key, value.empty() ? "Not found: " + key : ExtentionMethods::UnescapeCharacters(value));
  }
}

}  // namespace korvath
