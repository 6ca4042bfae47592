#include <gtest/gtest.h>

#include "platform/graphics/DrawList.h"

namespace korvath {
namespace {

// Textures are only compared, never used, when no renderer is given.
SDL_Texture* const kPageA = reinterpret_cast<SDL_Texture*>(0x10);
SDL_Texture* const kPageB = reinterpret_cast<SDL_Texture*>(0x20);

void Square(DrawList& list, float z, int order, SDL_Texture* texture, float x) {
  const glm::vec2 corners[4] = {{x, 1}, {x + 1, 1}, {x + 1, 0}, {x, 0}};
  list.AddQuad(z, order, texture, corners, {0, 0}, {1, 1}, Color::White());
}

TEST(DrawListTest, BatchesByTextureWithinOneDepth) {
  DrawList list;
  list.Begin(View{}, true);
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
  const int expected[] = {2, 3, 4, 0, 1};
  DrawList list;
  list.Begin(View{}, true);
  for (int i = 0; i < 5; ++i) Square(list, items[i].z, items[i].order, kPageA, float(i * 10));
  EXPECT_EQ(list.Flush(nullptr), 1);
  View view;
  for (int k = 0; k < 5; ++k) {
    float x = list.SortedVertices()[static_cast<size_t>(4 * k)].position.x;
    EXPECT_FLOAT_EQ(x, view.ToScreen({float(expected[k] * 10), 1}).x) << "position " << k;
  }
}

TEST(DrawListTest, InterleavedDepthsBreakBatchesAndColoursArePremultiplied) {
  DrawList list;
  list.Begin(View{}, true);
  for (int i = 0; i < 6; ++i) Square(list, float(-i), 0, i % 2 ? kPageA : kPageB, 0);
  EXPECT_EQ(list.Flush(nullptr), 6);
  SDL_Color half = list.VertexColor({1, 0.5f, 0, 0.5f});
  EXPECT_EQ(half.r, 128);
  EXPECT_EQ(half.g, 64);
  EXPECT_EQ(half.a, 128);
}

}  // namespace
}  // namespace korvath
