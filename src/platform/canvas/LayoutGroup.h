#pragma once
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <utility>
#include <vector>

#include "platform/canvas/CanvasMesh.h"
#include "platform/content/Fields.h"
#include "platform/scene/Component.h"

namespace korvath {

class RectTransform;

/// Where a layout puts its children when they do not fill it.
enum class ChildAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

template <>
struct EnumNames<ChildAlignment> {
  static constexpr std::pair<const char*, ChildAlignment> values[] = {
      {"UpperLeft", ChildAlignment::UpperLeft},       {"UpperCenter", ChildAlignment::UpperCenter},
      {"UpperRight", ChildAlignment::UpperRight},     {"MiddleLeft", ChildAlignment::MiddleLeft},
      {"MiddleCenter", ChildAlignment::MiddleCenter}, {"MiddleRight", ChildAlignment::MiddleRight},
      {"LowerLeft", ChildAlignment::LowerLeft},       {"LowerCenter", ChildAlignment::LowerCenter},
      {"LowerRight", ChildAlignment::LowerRight}};
};

/// Places the active children of its element one after another, in sibling order; the children's own anchors
/// and positions are overwritten, their sizes (`sizeDelta`) kept unless the layout stretches them.
/// With `fitContent` the element's own size along the layout follows its children.
class LayoutGroup : public Component {
 public:
  /// Left, right, top, bottom.
  void SetPadding(glm::vec4 padding) { _padding = padding; }
  void SetChildAlignment(ChildAlignment alignment) { _childAlignment = alignment; }
  void SetFitContent(bool fit) { _fitContent = fit; }

  void Describe(Fields& fields) override;

 protected:
  friend class Canvas;

  /// Places the children inside `own`, the element's rectangle in its own space.
  virtual void Arrange(const Rect& own) = 0;
  /// The size the children need, padding included; an axis it does not decide is left as `current`.
  virtual glm::vec2 PreferredSize(glm::vec2 current) const = 0;
  /// Sets the element's size to what its children need, inner layouts first.
  void Fit();

  std::vector<RectTransform*> Children() const;
  /// Puts a child's rectangle with its top left at `topLeft` (in the element's space) and the given size.
  static void Place(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, const Rect& own);
  /// Alignment as fractions: x 0 left to 1 right, y 0 top to 1 bottom.
  glm::vec2 AlignmentFractions() const;
  Rect Inner(const Rect& own) const;

  glm::vec4 _padding{0, 0, 0, 0};  // left, right, top, bottom
  ChildAlignment _childAlignment = ChildAlignment::UpperLeft;
  bool _fitContent = false;
};

}  // namespace korvath
