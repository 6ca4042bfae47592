/*
 * Keeps a label showing the current language's text for a key. Awake settles the key, subscribes
 * to language changes and draws once; a new key or a language change then runs LanguageOnChanged,
 * which draws the plain text or, once parameters are stored, goes through SetParams. Both paths
 * set the text and the label's direction together.
 */
#include "core/texts/TextLocalizator.h"

#include "core/texts/LocalizationText.h"
#include "core/texts/RightToLeftFormat.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(TextLocalizator);

void TextLocalizator::Describe(Fields& fields) { fields("_localizationKey", _localizationKey); }

Label& TextLocalizator::TextComponent() {
  // Looked up on first use, so that a key or parameters given before Awake already find the label.
  if (!_textComponent) _textComponent = GetGameObject().GetComponent<Label>();
  return *_textComponent;
}

void TextLocalizator::Awake() {
  TrySetLocalizationKey();
  LocalizationText::Language().Changed.Add(this, &TextLocalizator::LanguageOnChanged);
  LanguageOnChanged(LocalizationText::Language().Value());
}

void TextLocalizator::OnDestroy() {
  LocalizationText::Language().Changed.Remove(this, &TextLocalizator::LanguageOnChanged);
}

void TextLocalizator::TrySetLocalizationKey() {
  // Has to run before the first SetText: after that the label holds translated text, which would
  // be taken for the key.
  if (_localizationKey.key.empty()) _localizationKey.key = TextComponent().Text();
}

void TextLocalizator::SetLocalizationKey(std::string newLocalizationKey) {
  _localizationKey.key = std::move(newLocalizationKey);
  LanguageOnChanged(LocalizationText::Language().Value());
}

void TextLocalizator::LanguageOnChanged(SystemLanguage) {
  if (_params) {
    // SetParams takes its argument by value, so this hands over a copy and the move back into
    // `_params` is no self-move.
    SetParams(*_params);
    return;
  }
  const bool rightToLeft = LocalizationText::IsRightToLeft(LocalizationText::Language().Value());
  const std::string text = LocalizationText::GetText(_localizationKey.key);
  TextComponent().SetText(rightToLeft ? RightToLeftText(text) : text);
  TextComponent().SetRightToLeft(rightToLeft);
}

void TextLocalizator::SetParams(std::vector<FormatArg> args) {
  TrySetLocalizationKey();
  _params = std::move(args);
  const std::string text = LocalizationText::GetText(_localizationKey.key);
  if (!LocalizationText::IsRightToLeft(LocalizationText::Language().Value())) {
    TextComponent().SetText(TextFormat::Format(text, *_params));
    TextComponent().SetRightToLeft(false);
    return;
  }
  TextComponent().SetText(RightToLeftFormat(text, *_params));
  TextComponent().SetRightToLeft(true);
}

}  // namespace korvath
