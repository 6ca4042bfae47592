/*
 * Lays children out in rows of equal cells from the top left, filling each row before the next.
 * PreferredSize and Arrange both take the column count from Columns, so the size asked for and the
 * placing follow one rule.
 */
#include "platform/canvas/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(GridLayout);

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", _cellSize);
  fields("spacing", _spacing);
  fields("columns", _columns).AtLeast(0);
}

int GridLayout::Columns(float innerWidth, size_t count) const {
  if (_columns > 0) return _columns;
  // One spacing is added to the width because n cells have n - 1 gaps: 320 wide with cells of 100
  // and spacing 10 gives 330 / 110 = 3.
  int fit = static_cast<int>(std::floor((innerWidth + _spacing.x) / (_cellSize.x + _spacing.x)));
  // At least one column, as the callers divide by the result.
  return std::max(1, std::min(fit, static_cast<int>(std::max<size_t>(count, 1))));
}

glm::vec2 GridLayout::PreferredSize(glm::vec2 current) const {
  size_t count = Children().size();
  int columns = Columns(current.x - _padding.x - _padding.y, count);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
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
  // With fewer children than columns, only the cells in use are aligned as a block.
  int usedColumns = std::min(columns, static_cast<int>(children.size()));
  glm::vec2 block{
      static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(std::max(usedColumns - 1, 0)) * _spacing.x,
      static_cast<float>(rows) * _cellSize.y + static_cast<float>(std::max(rows - 1, 0)) * _spacing.y};
  glm::vec2 align = AlignmentFractions();
  // y points up, so rows start from the top edge and go down by subtraction.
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
