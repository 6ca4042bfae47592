/*
 * Describes the fields that graphics share and tests hits against the object's rectangle.
 */
#include "platform/canvas/Graphic.h"

#include "platform/canvas/RectTransform.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("raycastTarget", _raycastTarget);
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(glm::vec2 canvasPoint) const {
  RectTransform* rect = GetRectTransform();
  // A graphic without a RectTransform is never hit here.
  return rect && rect->ContainsCanvasPoint(canvasPoint);
}

}  // namespace korvath
