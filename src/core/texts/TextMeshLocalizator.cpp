/*
 * Keeps a text in the world showing the current language's text for its key. Awake takes the
 * authored text as the key, subscribes and draws once; later keys and language changes redraw
 * through LanguageOnChanged until OnDestroy unsubscribes.
 */
#include "core/texts/TextMeshLocalizator.h"

#include "core/texts/LocalizationText.h"
#include "core/texts/RightToLeftFormat.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/WorldText.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(TextMeshLocalizator);

void TextMeshLocalizator::Awake() {
  _textComponent = GetComponent<WorldText>();
  // Read before the first redraw, which overwrites the authored text with its translation.
  if (_textComponent) _localizationKey = _textComponent->Text();
  LocalizationText::Language().Changed.Add(this, &TextMeshLocalizator::LanguageOnChanged);
  LanguageOnChanged(LocalizationText::Language().Value());
}

void TextMeshLocalizator::OnDestroy() {
  LocalizationText::Language().Changed.Remove(this, &TextMeshLocalizator::LanguageOnChanged);
}

void TextMeshLocalizator::SetLocalizationKey(std::string newLocalizationKey) {
  _localizationKey = std::move(newLocalizationKey);
  LanguageOnChanged(LocalizationText::Language().Value());
}

void TextMeshLocalizator::LanguageOnChanged(SystemLanguage language) {
  // Without a world text or a key nothing is drawn, and what is shown stays.
  if (!_textComponent || _localizationKey.empty()) return;
  const bool rightToLeft = LocalizationText::IsRightToLeft(language);
  const std::string text = LocalizationText::GetText(_localizationKey);
  _textComponent->SetText(rightToLeft ? RightToLeftText(text) : text);
  _textComponent->SetRightToLeft(rightToLeft);
}

}  // namespace korvath
