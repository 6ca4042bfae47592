#pragma once
#include <glm/vec2.hpp>

#include "platform/canvas/LayoutGroup.h"

namespace korvath {

/// Children in a row (left to right) or a column (top to bottom), `spacing` apart.
class LinearLayout : public LayoutGroup {
 public:
  void SetSpacing(float spacing) { _spacing = spacing; }
  void SetStretchAcross(bool stretch) { _stretchAcross = stretch; }

  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayout(bool vertical) : _vertical(vertical) {}
  void Arrange(const Rect& own) override;
  glm::vec2 PreferredSize(glm::vec2 current) const override;

  float _spacing = 0;
  /// Children take the whole height of a row, or the whole width of a column.
  bool _stretchAcross = false;

 private:
  bool _vertical;
};

/// A row.
class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(false) {}
};

/// A column.
class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(true) {}
};

}  // namespace korvath
