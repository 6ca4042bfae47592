/*
 * Draws a render texture as a single quad over the element's rectangle, with the fill context's
 * alpha multiplied into the tint.
 */
#include "platform/canvas/RawImage.h"

#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(RawImage);

void RawImage::Fill(CanvasMesh& mesh, const CanvasFillContext& context) {
  RectTransform* rectTransform = GetRectTransform();
  // The texture can be released while this component still shares the object, so a set pointer
  // alone is not enough to draw.
  if (!rectTransform || !_texture || _texture->Released()) return;
  Color color = _color;
  color.a *= context.alpha;
  if (color.a <= 0) return;
  const Rect rect = rectTransform->LocalRect();
  const Transform& transform = GetTransform();
  // Bottom left, top left, top right, bottom right: the same corner order that Label gives to
  // AddQuad.
  const glm::vec2 corners[4] = {transform.TransformPoint(rect.min), transform.TransformPoint({rect.min.x, rect.max.y}),
                                transform.TransformPoint(rect.max), transform.TransformPoint({rect.max.x, rect.min.y})};
  mesh.AddQuad(_texture->Texture(), corners, {0, 0}, {1, 1}, color);
}

}  // namespace korvath
