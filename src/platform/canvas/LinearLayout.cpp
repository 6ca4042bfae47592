/*
 * Lays children out in a line, with `_vertical` choosing the axis for rows and columns alike.
 * PreferredSize adds up the children's sizeDelta and the gaps; Arrange takes the same sum, aligns
 * the line in the padded rectangle and moves a cursor along it.
 */
#include "platform/canvas/LinearLayout.h"

#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(HorizontalLayout);
KORVATH_COMPONENT(VerticalLayout);

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", _spacing);
  fields("stretchAcross", _stretchAcross);
}

glm::vec2 LinearLayout::PreferredSize(glm::vec2 current) const {
  auto children = Children();
  float along = 0;
  for (RectTransform* child : children) along += _vertical ? child->SizeDelta().y : child->SizeDelta().x;
  // Three children of 40 with spacing 10 need 120 + 20 = 140. The empty check matters because
  // size() - 1 is unsigned and would wrap around.
  if (!children.empty()) along += _spacing * static_cast<float>(children.size() - 1);
  if (_vertical) return {current.x, along + _padding.z + _padding.w};
  return {along + _padding.x + _padding.y, current.y};
}

void LinearLayout::Arrange(const Rect& own) {
  auto children = Children();
  Rect inner = Inner(own);
  glm::vec2 room = inner.Size();
  glm::vec2 align = AlignmentFractions();
  float total = 0;
  for (RectTransform* child : children) total += _vertical ? child->SizeDelta().y : child->SizeDelta().x;
  if (!children.empty()) total += _spacing * static_cast<float>(children.size() - 1);

  // The free room is shared out by the alignment: 200 of room, a total of 140 and centring start
  // the cursor at 30. A line longer than the room gives a negative start when centred, so it
  // overhangs both ends equally.
  float cursor = _vertical ? (room.y - total) * align.y : (room.x - total) * align.x;
  for (RectTransform* child : children) {
    glm::vec2 size = child->SizeDelta();
    glm::vec2 topLeft;
    if (_vertical) {
      // A stretched child leaves no free room across, so the alignment term below becomes zero.
      if (_stretchAcross) size.x = room.x;
      topLeft = {inner.min.x + (room.x - size.x) * align.x, inner.max.y - cursor};
      cursor += size.y + _spacing;
    } else {
      if (_stretchAcross) size.y = room.y;
      topLeft = {inner.min.x + cursor, inner.max.y - (room.y - size.y) * align.y};
      cursor += size.x + _spacing;
    }
    Place(*child, topLeft, size, own);
  }
}

}  // namespace korvath
