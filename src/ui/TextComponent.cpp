/*
 * Binds the label from the scene's fields, after the fields its displayable base describes for
 * itself.
 */
#include "ui/TextComponent.h"

#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(TextComponent);

void TextComponent::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_text", _text);
}

}  // namespace korvath
