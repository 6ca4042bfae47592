#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace korvath {

/// Places rectangles on square pages, shelf by shelf, tallest first. Pure arithmetic, so the atlas can be
/// planned before anything is drawn.
class AtlasPacker {
 public:
  struct Placement {
    int page = -1;  // -1: larger than a page
    glm::ivec2 position{0, 0};
  };

  /// `padding` transparent pixels are kept between rectangles and from the page's edges. With `groups` (one
  /// number a rectangle), each group is packed before the next on pages of its own, so that what is drawn
  /// together shares pages and a group's pages hold nothing of another's.
  static std::vector<Placement> Pack(const std::vector<glm::ivec2>& sizes, int pageSize, int padding,
                                     const std::vector<int>* groups = nullptr);
  /// How many pages a packing uses.
  static int PageCount(const std::vector<Placement>& placements);
  /// How many rows of each page the rectangles reach, with the padding below the lowest: the rest is clear.
  static std::vector<int> PageHeights(const std::vector<glm::ivec2>& sizes, const std::vector<Placement>& placements,
                                      int padding);
};

}  // namespace korvath
