/*
 * Writes a reward count into a label as plain digits.
 */
#include "windows/TextResourceLabel.h"

#include <string>

#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(TextResourceLabel);

void TextResourceLabel::Describe(Fields& fields) {
  ResourceLabel::Describe(fields);
  fields("_label", _label);
}

void TextResourceLabel::SetValue(int value) {
  _value = value;
  // The number is kept even with no label, so Value() still reports it.
  if (_label) _label->SetText(std::to_string(value));
}

}  // namespace korvath
