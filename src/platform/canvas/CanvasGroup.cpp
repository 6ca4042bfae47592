/*
 * Registers the group and describes its content fields; alpha carries a 0 to 1 range there, unlike
 * in SetAlpha.
 */
#include "platform/canvas/CanvasGroup.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", _alpha).Range(0, 1);
  fields("blocksRaycasts", _blocksRaycasts);
  fields("interactable", _interactable);
}

}  // namespace korvath
