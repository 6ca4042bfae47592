#include "platform/canvas/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(HorizontalLayout);
KORVATH_COMPONENT(VerticalLayout);
KORVATH_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", _padding);
  fields("childAlignment", _childAlignment);
  fields("fitContent", _fitContent);
}

std::vector<RectTransform*> LayoutGroup::Children() const {
  std::vector<RectTransform*> children;
  const Transform& transform = GetTransform();
  for (int i = 0; i < transform.ChildCount(); ++i) {
    GameObject& child = transform.Child(i).GetGameObject();
    if (!child.ActiveSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

void LayoutGroup::Fit() {
  for (RectTransform* child : Children())
    if (auto* inner = child->GetComponent<LayoutGroup>(); inner && inner->Enabled() && inner->_fitContent) inner->Fit();
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  glm::vec2 span = rect->Size() - rect->SizeDelta();  // what the anchors give
  glm::vec2 wanted = PreferredSize(rect->SizeDelta() + span);
  rect->SetSizeDelta(wanted - span);
}

void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, const Rect& own) {
  glm::vec2 pivot = child.Pivot();
  glm::vec2 pivotAt{topLeft.x + pivot.x * size.x, topLeft.y - (1 - pivot.y) * size.y};
  glm::vec2 anchor{own.min.x, own.max.y};  // the element's top left
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  child.SetAnchoredPosition(pivotAt - anchor);
}

glm::vec2 LayoutGroup::AlignmentFractions() const {
  int index = static_cast<int>(_childAlignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

Rect LayoutGroup::Inner(const Rect& own) const {
  return {{own.min.x + _padding.x, own.min.y + _padding.w}, {own.max.x - _padding.y, own.max.y - _padding.z}};
}

void LinearLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", _spacing);
  fields("stretchAcross", _stretchAcross);
}

glm::vec2 LinearLayout::PreferredSize(glm::vec2 current) const {
  auto children = Children();
  float along = 0;
  for (RectTransform* child : children) along += _vertical ? child->SizeDelta().y : child->SizeDelta().x;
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

  float cursor = _vertical ? (room.y - total) * align.y : (room.x - total) * align.x;
  for (RectTransform* child : children) {
    glm::vec2 size = child->SizeDelta();
    glm::vec2 topLeft;
    if (_vertical) {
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

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", _cellSize);
  fields("spacing", _spacing);
  fields("columns", _columns).AtLeast(0);
}

int GridLayout::Columns(float innerWidth, size_t count) const {
  if (_columns > 0) return _columns;
  int fit = static_cast<int>(std::floor((innerWidth + _spacing.x) / (_cellSize.x + _spacing.x)));
  return std::max(1, std::min(fit, static_cast<int>(std::max<size_t>(count, 1))));
}

glm::vec2 GridLayout::PreferredSize(glm::vec2 current) const {
  size_t count = Children().size();
  int columns = Columns(current.x - _padding.x - _padding.y, count);
  int rows = static_cast<int>((count + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
  float height = rows > 0 ? static_cast<float>(rows) * _cellSize.y + static_cast<float>(rows - 1) * _spacing.y : 0;
  if (_columns > 0) {
    float width = static_cast<float>(columns) * _cellSize.x + static_cast<float>(columns - 1) * _spacing.x;
    return {width + _padding.x + _padding.y, height + _padding.z + _padding.w};
  }
  return {current.x, height + _padding.z + _padding.w};
}

void GridLayout::Arrange(const Rect& own) {
  auto children = Children();
  Rect inner = Inner(own);
  int columns = Columns(inner.Size().x, children.size());
  int rows = static_cast<int>((children.size() + static_cast<size_t>(columns) - 1) / static_cast<size_t>(columns));
  int usedColumns = std::min(columns, static_cast<int>(children.size()));
  glm::vec2 block{
      static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(std::max(usedColumns - 1, 0)) * _spacing.x,
      static_cast<float>(rows) * _cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * _spacing.y};
  glm::vec2 align = AlignmentFractions();
  glm::vec2 start{inner.min.x + (inner.Size().x - block.x) * align.x,
                  inner.max.y - (inner.Size().y - block.y) * align.y};
  for (size_t i = 0; i < children.size(); ++i) {
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    glm::vec2 topLeft{start.x + static_cast<float>(column) * (_cellSize.x + _spacing.x),
                      start.y - static_cast<float>(row) * (_cellSize.y + _spacing.y)};
    Place(*children[i], topLeft, _cellSize, own);
  }
}

}  // namespace korvath
