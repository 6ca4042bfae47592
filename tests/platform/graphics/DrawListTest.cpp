/*
 * Checks the order in which DrawList draws quads and how many calls it needs for them. Quads are
 * added between Begin and Flush; with no renderer, Flush still sorts and returns the number of
 * calls, and SortedVertices shows the resulting order. Farther quads go first, and neighbours on
 * one texture share a call. The later tests check that a quad joins an earlier call only where
 * this cannot change what covers what, first on chosen layouts and then on random ones.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/graphics/DrawList.h"

namespace korvath {
namespace {

// Textures are only compared, never used, when no renderer is given.
SDL_Texture* const kPageA = reinterpret_cast<SDL_Texture*>(0x10);
// Made-up addresses that differ from each other, which is enough for telling pages apart; they
// must not be dereferenced.
SDL_Texture* const kPageB = reinterpret_cast<SDL_Texture*>(0x20);

// Adds a unit square whose corners run from the top left through the top right; tests rely on that
// first corner to recognise a square by its x.
void Square(DrawList& list, float z, int order, SDL_Texture* texture, float x) {
  const glm::vec2 corners[4] = {{x, 1}, {x + 1, 1}, {x + 1, 0}, {x, 0}};
  list.AddQuad(z, order, texture, corners, {0, 0}, {1, 1}, Color::White());
}

TEST(DrawListTest, BatchesByTextureWithinOneDepth) {
  DrawList list;
  list.Begin(View{}, true);
  // The pages alternate, so drawing in the order of arrival would take 100 calls. The squares
  // stand side by side at one depth and may be grouped by page.
  for (int i = 0; i < 100; ++i) Square(list, 0, 0, i % 2 ? kPageA : kPageB, float(i));
  EXPECT_EQ(list.Flush(nullptr), 2) << "one depth, two pages: two calls";
}

TEST(DrawListTest, DrawsFarToNearThenBySortingOrder) {
  struct Item {
    float z;
    int order;
  };
  // Expected drawing order: z 5, then z 1 (order -1, then 0, then 3), then z -2.
  const Item items[] = {{1, 3}, {-2, 0}, {5, 0}, {1, -1}, {1, 0}};
  // Indices into items, in drawing order: item 2 is farthest at z 5, items 3, 4 and 0 share z 1
  // and go by order -1, 0 and 3, and item 1 at z -2 comes last.
  const int expected[] = {2, 3, 4, 0, 1};
  DrawList list;
  list.Begin(View{}, true);
  for (int i = 0; i < 5; ++i) Square(list, items[i].z, items[i].order, kPageA, float(i * 10));
  EXPECT_EQ(list.Flush(nullptr), 1);
  View view;
  for (int k = 0; k < 5; ++k) {
    // A quad has four vertices, so 4 * k is the top left corner of the one drawn at place k. Its x
    // was set to ten times the item's index, which tells which item it is.
    float x = list.SortedVertices()[static_cast<size_t>(4 * k)].position.x;
    EXPECT_FLOAT_EQ(x, view.ToScreen({float(expected[k] * 10), 1}).x) << "position " << k;
  }
}

TEST(DrawListTest, InterleavedDepthsBreakBatchesAndColoursArePremultiplied) {
  DrawList list;
  list.Begin(View{}, true);
  // All six squares cover the same spot on alternating pages, so none can move past its neighbour
  // and no two share a call.
  for (int i = 0; i < 6; ++i) Square(list, float(-i), 0, i % 2 ? kPageA : kPageB, 0);
  EXPECT_EQ(list.Flush(nullptr), 6);
  // Colour is multiplied by alpha before rounding to bytes: red 1 * 0.5 * 255 is 127.5, giving
  // 128, and green 0.5 * 0.5 * 255 is 63.75, giving 64. Alpha itself is not multiplied.
  SDL_Color half = list.VertexColor({1, 0.5f, 0, 0.5f});
  EXPECT_EQ(half.r, 128);
  EXPECT_EQ(half.g, 64);
  EXPECT_EQ(half.a, 128);
}

// A box of the play field, nearer the smaller its z; its number rides in its texture coordinate.
struct Box {
  glm::vec2 min, max;
  float z;
  SDL_Texture* page;
};

// Flushes the boxes; returns the calls and each box's place in the drawing order.
int Draw(const std::vector<Box>& boxes, std::vector<int>& drawnAt) {
  DrawList list;
  list.Begin(View{}, true);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    const glm::vec2 corners[4] = {{box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}, box.min};
    // Both texture corners get the box's index, so all four vertices carry it unchanged through
    // the sort, whatever their position.
    const float id = static_cast<float>(i);
    list.AddQuad(box.z, 0, box.page, corners, {id, id}, {id, id}, Color::White());
  }
  const int calls = list.Flush(nullptr);
  drawnAt.assign(boxes.size(), -1);
  int place = 0;
  for (const SDL_Vertex& vertex : list.SortedVertices()) {
    // The first vertex seen of a box takes the next place; the other three find it set and leave
    // it. A box that was not drawn would keep -1.
    int& at = drawnAt[static_cast<size_t>(vertex.tex_coord.x)];
    if (at < 0) at = place++;
  }
  return calls;
}

TEST(DrawListTest, NearerItemsJoinAnEarlierCallOnlyOverNothingTheyOverlap) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    int calls;
  };
  // In the second case the boxes at x 4 to 6 and 5 to 7 overlap, so the last one cannot join the
  // first call on its page: A, B, A makes three. In the third, edges meet at x 1 and 2 without
  // overlap, so both A boxes share a call. A null texture counts as a page of its own.
  const Case cases[] = {
      {"depths apart on the screen join by page",
       {{{0, 0}, {1, 1}, 3, kPageA},
        {{2, 0}, {3, 1}, 2, kPageB},
        {{4, 0}, {5, 1}, 1, kPageA},
        {{6, 0}, {7, 1}, 0, kPageB}},
       2},
      {"a nearer item over the one between stays after it",
       {{{0, 0}, {1, 1}, 2, kPageA}, {{4, 0}, {6, 1}, 1, kPageB}, {{5, 0}, {7, 1}, 0, kPageA}},
       3},
      {"touching edges are no overlap",
       {{{0, 0}, {1, 1}, 2, kPageA}, {{1, 0}, {2, 1}, 1, kPageB}, {{2, 0}, {3, 1}, 0, kPageA}},
       2},
      {"a call the item overlaps stops the look back, though an older one would take it",
       {{{0, 0}, {1, 1}, 3, kPageA},
        {{4, 0}, {5, 1}, 2, kPageB},
        {{8, 0}, {9, 1}, 1, nullptr},
        {{8, 0}, {9, 1}, 0, kPageA}},
       4},
  };
  for (const Case& test : cases) {
    std::vector<int> drawnAt;
    EXPECT_EQ(Draw(test.boxes, drawnAt), test.calls) << test.what;
  }
}

// Whatever the boxes, an item nearer than another it overlaps is drawn after it.
TEST(DrawListTest, OverlappingItemsKeepTheirDepthOrder) {
  // The fixed seed repeats the same boxes on a rerun, so a failing round can be reproduced.
  std::mt19937 random(11);
  std::uniform_real_distribution<float> at(0, 100), size(1, 30);
  // Few pages and whole-number depths make shared pages and equal depths common, which is where
  // joining calls could upset the order.
  std::uniform_int_distribution<int> page(0, 3), depth(0, 9);
  SDL_Texture* const pages[] = {kPageA, kPageB, nullptr, reinterpret_cast<SDL_Texture*>(0x30)};
  for (int round = 0; round < 200; ++round) {
    std::vector<Box> boxes;
    // Gives 5 to 64 boxes: few enough to leave gaps in some rounds, enough to pile up in others.
    const int count = 5 + round % 60;
    for (int i = 0; i < count; ++i) {
      const glm::vec2 min(at(random), at(random));
      boxes.push_back({min, min + glm::vec2(size(random), size(random)), float(depth(random)), pages[page(random)]});
    }
    std::vector<int> drawnAt;
    Draw(boxes, drawnAt);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = 0; j < boxes.size(); ++j) {
        const Box& a = boxes[i];
        const Box& b = boxes[j];
        // Strict comparisons, so boxes that merely touch do not count as overlapping, as in the
        // cases above.
        const bool overlap = a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
        // At one depth only items on one page keep the order they came in.
        if (!overlap || a.z < b.z || (a.z == b.z && (a.page != b.page || i >= j))) continue;
        // The pairs left here are those where i must lie under j: i is farther away, or both share
        // depth and page and i was added first.
        ASSERT_LT(drawnAt[i], drawnAt[j]) << "round " << round << ": item " << j << " went under item " << i;
      }
  }
}

}  // namespace
}  // namespace korvath
