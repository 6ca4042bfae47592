/*
 * Passes a localization key on to the label of an otherwise ordinary button; without a label the
 * call does nothing.
 */
#include "windows/ChestSlotAdButton.h"

#include "core/texts/TextLocalizator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(ChestSlotAdButton);

void ChestSlotAdButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_textLable", _textLable);
}

void ChestSlotAdButton::SetTextLable(std::string key) {
  if (_textLable) _textLable->SetLocalizationKey(std::move(key));
}

}  // namespace korvath
