/*
 * Sorts the rectangles by group and falling height, then puts each on the first shelf with room,
 * on a new shelf, or on a new page. Placements come back in the order of the input, not of the
 * packing. PageCount and PageHeights work from those placements alone.
 */
#include "platform/graphics/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace korvath {
namespace {

struct Shelf {
  int y = 0;
  int height = 0;
  int used = 0;  // x where the next rectangle goes
};

struct Page {
  std::vector<Shelf> shelves;
  int top = 0;  // y where a new shelf would start
};

}  // namespace

std::vector<AtlasPacker::Placement> AtlasPacker::Pack(const std::vector<glm::ivec2>& sizes, int pageSize, int padding,
                                                      const std::vector<int>* groups) {
  std::vector<Placement> placements(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Stable, so equal heights keep their input order and the same input always gives the same
  // layout.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (groups && (*groups)[a] != (*groups)[b]) return (*groups)[a] < (*groups)[b];
    return sizes[a].y > sizes[b].y;
  });

  std::vector<Page> pages;
  size_t groupStart = 0;  // the first page of the group being packed
  for (size_t k = 0; k < order.size(); ++k) {
    const size_t index = order[k];
    // Pages before groupStart are closed from here on; within a group, earlier pages are still
    // tried, so small rectangles fill gaps there.
    if (groups && k > 0 && (*groups)[index] != (*groups)[order[k - 1]]) groupStart = pages.size();
    glm::ivec2 size = sizes[index];
    if (size.x + 2 * padding > pageSize || size.y + 2 * padding > pageSize) continue;  // stays page -1
    bool placed = false;
    for (size_t p = groupStart; p < pages.size() && !placed; ++p) {
      Page& page = pages[p];
      // The first shelf it fits on; shelves are as tall as their first (tallest) rectangle.
      for (Shelf& shelf : page.shelves) {
        // On a page of 64 with padding 2, a 30x20 rectangle goes to (2, 2) and leaves used at 34.
        // A 28x10 one then fits exactly, 34 + 28 + 2 = 64, while a 10x10 one after it starts a
        // shelf at y 24.
        if (size.y <= shelf.height && shelf.used + size.x + padding <= pageSize) {
          placements[index] = {static_cast<int>(p), {shelf.used, shelf.y}};
          shelf.used += size.x + padding;
          placed = true;
          break;
        }
      }
      if (!placed && page.top + size.y + padding <= pageSize) {
        page.shelves.push_back({page.top, size.y, padding + size.x + padding});
        placements[index] = {static_cast<int>(p), {padding, page.top}};
        page.top += size.y + padding;
        placed = true;
      }
    }
    if (!placed) {
      // Needs no test for room, since rectangles too large for an empty page were skipped above.
      Page page;
      page.top = padding;
      page.shelves.push_back({page.top, size.y, padding + size.x + padding});
      placements[index] = {static_cast<int>(pages.size()), {padding, page.top}};
      page.top += size.y + padding;
      pages.push_back(std::move(page));
    }
  }
  return placements;
}

int AtlasPacker::PageCount(const std::vector<Placement>& placements) {
  int count = 0;
  // Rectangles without a page have -1 and add 0, so a packing of nothing else counts no pages.
  for (const Placement& placement : placements) count = std::max(count, placement.page + 1);
  return count;
}

std::vector<int> AtlasPacker::PageHeights(const std::vector<glm::ivec2>& sizes,
                                          const std::vector<Placement>& placements, int padding) {
  std::vector<int> heights(static_cast<size_t>(PageCount(placements)), 0);
  for (size_t i = 0; i < placements.size(); ++i) {
    const Placement& placement = placements[i];
    if (placement.page < 0) continue;
    int& height = heights[static_cast<size_t>(placement.page)];
    height = std::max(height, placement.position.y + sizes[i].y + padding);
  }
  return heights;
}

}  // namespace korvath
