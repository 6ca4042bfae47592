/*
 * Binds three public references to their content field names and has no behaviour of its own;
 * other code reads the members directly.
 */
#include "windows/ArmorScrollScript.h"

#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ArmorScrollScript);

void ArmorScrollScript::Describe(Fields& fields) {
  fields("ScrlRect", ScrlRect);
  fields("ScrlRectTransform", ScrlRectTransform);
  fields("ArmorList", ArmorList);
}

}  // namespace korvath
