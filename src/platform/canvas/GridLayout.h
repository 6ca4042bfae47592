#pragma once
#include <glm/vec2.hpp>

#include "platform/canvas/LayoutGroup.h"

namespace korvath {

/// Children in cells of one size, row by row from the top left; `columns` per row, or as many as fit when 0.
class GridLayout final : public LayoutGroup {
 public:
  glm::vec2 CellSize() const { return _cellSize; }
  void SetCellSize(glm::vec2 size) { _cellSize = size; }
  glm::vec2 Spacing() const { return _spacing; }
  void SetSpacing(glm::vec2 spacing) { _spacing = spacing; }
  void SetColumns(int columns) { _columns = columns; }

  void Describe(Fields& fields) override;

 private:
  void Arrange(const Rect& own) override;
  glm::vec2 PreferredSize(glm::vec2 current) const override;
  int Columns(float innerWidth, size_t count) const;

  glm::vec2 _cellSize{100, 100};
  glm::vec2 _spacing{0, 0};
  int _columns = 0;
};

}  // namespace korvath
