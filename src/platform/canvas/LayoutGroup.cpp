/*
 * Holds what the layouts share: choosing the children, sizing the element to them and writing a
 * child's rectangle. Subclasses supply PreferredSize, which Fit uses, and Arrange, which computes
 * positions and hands them to Place. Sizes travel through sizeDelta, so inner layouts have to be
 * fitted before an outer one measures them.
 */
#include "platform/canvas/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/scene/GameObject.h"

namespace korvath {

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
  // With a span of 300 and a wanted size of 350, sizeDelta becomes 50. An axis that PreferredSize
  // returns as given keeps its sizeDelta, since the span added here is taken off again.
  glm::vec2 span = rect->Size() - rect->SizeDelta();  // what the anchors gave at the last layout
  // Where the anchors meet they give nothing, also before the element's first layout.
  for (int axis = 0; axis < 2; ++axis)
    if (rect->AnchorMin()[axis] == rect->AnchorMax()[axis]) span[axis] = 0;
  glm::vec2 wanted = PreferredSize(rect->SizeDelta() + span);
  rect->SetSizeDelta(wanted - span);
}

// Pins both anchors to the parent's top left, so sizeDelta is the whole size. For `own` from
// (-100, -50) to (100, 50), a 50 by 20 child with a centred pivot at (-90, 40) has its pivot at
// (-65, 30) and its anchored position at (35, -20).
void LayoutGroup::Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, const Rect& own) {
  glm::vec2 pivot = child.Pivot();
  glm::vec2 pivotAt{topLeft.x + pivot.x * size.x, topLeft.y - (1 - pivot.y) * size.y};
  glm::vec2 anchor{own.min.x, own.max.y};  // the element's top left
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  child.SetAnchoredPosition(pivotAt - anchor);
}

// Relies on the enum running row by row, three to a row: MiddleRight is 5, so x is 2 / 2 = 1 and y
// is 1 / 2 = 0.5.
glm::vec2 LayoutGroup::AlignmentFractions() const {
  int index = static_cast<int>(_childAlignment);
  return {static_cast<float>(index % 3) / 2, static_cast<float>(index / 3) / 2};
}

// With y up, the top padding comes off max.y and the bottom padding is added to min.y.
Rect LayoutGroup::Inner(const Rect& own) const {
  return {{own.min.x + _padding.x, own.min.y + _padding.w}, {own.max.x - _padding.y, own.max.y - _padding.z}};
}

}  // namespace korvath
