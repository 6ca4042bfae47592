/*
 * Checks how canvas items are grouped into draw calls without changing what covers what. Boxes
 * become quads in a CanvasMesh, CanvasRenderer::Layers gives each item a layer, and a DrawList
 * sorts the items by layer and texture and counts the calls. No renderer is involved, so the
 * textures are mere marks. One test compares layers and calls with worked cases, the other looks
 * for broken overlaps among random boxes.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/canvas/CanvasMesh.h"
#include "platform/canvas/CanvasRenderer.h"
#include "platform/graphics/DrawList.h"

namespace korvath {
namespace {

// Textures are only compared, never used, when no renderer is given.
SDL_Texture* Page(int n) { return reinterpret_cast<SDL_Texture*>(static_cast<uintptr_t>(0x10 * (n + 1))); }

struct Box {
  glm::vec2 min, max;
  int page;
};

// Each item's number rides in its texture coordinate, so that the drawn order can be read back.
void Fill(CanvasMesh& mesh, const std::vector<Box>& boxes) {
  // Each box is closed as an element of its own, so that item numbers match box numbers even where
  // neighbours share a texture. The corners run round the box, and both texture corners carry the
  // same number, so it can be read from whichever vertex comes first.
  mesh.Clear();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Box& box = boxes[i];
    const glm::vec2 corners[4] = {box.min, {box.min.x, box.max.y}, box.max, {box.max.x, box.min.y}};
    float id = static_cast<float>(i);
    mesh.AddQuad(Page(box.page), corners, {id, id}, {id, id}, Color::White());
    mesh.EndElement();
  }
}

// Sends the mesh as the canvas does; returns the calls and each of `boxes` boxes' place in the drawing order.
int Draw(const CanvasMesh& mesh, size_t boxes, std::vector<int>& drawnAt) {
  std::vector<int> layers;
  CanvasRenderer::Layers(mesh, layers);
  DrawList list;
  list.Begin(View{}, true);
  for (size_t n = 0; n < mesh.Items().size(); ++n) {
    const CanvasMesh::Item& item = mesh.Items()[n];
    // The layer is negated for the list's sorting: layer 2 goes in as -2 and is drawn after layer
    // 0, on top of it.
    DrawList::Span span = list.Add(-static_cast<float>(layers[n]), 0, item.texture, static_cast<int>(item.vertexCount),
                                   static_cast<int>(item.indexCount));
    for (size_t i = 0; i < item.vertexCount; ++i) {
      const CanvasVertex& vertex = mesh.Vertices()[item.firstVertex + i];
      span.vertices[i] = {list.ToScreen(vertex.position), {255, 255, 255, 255}, {vertex.uv.x, vertex.uv.y}};
    }
    for (size_t i = 0; i < item.indexCount; ++i) span.indices[i] = mesh.Indices()[item.firstIndex + i];
  }
  int calls = list.Flush(nullptr);
  // A box stays at -1 until its first vertex turns up, then takes the next place. If boxes 0 and 2
  // are sent before 1 and 3, the result is 0, 2, 1, 3.
  drawnAt.assign(boxes, -1);
  int place = 0;
  for (const SDL_Vertex& vertex : list.SortedVertices()) {
    int& at = drawnAt[static_cast<size_t>(vertex.tex_coord.x)];
    if (at < 0) at = place++;
  }
  return calls;
}

// Strict comparisons: boxes that share just an edge, such as one ending at x 1 and one starting
// there, do not overlap.
bool Overlap(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(CanvasBatchTest, LayersFollowOverlapsOnOtherTextures) {
  struct Case {
    const char* what;
    std::vector<Box> boxes;
    std::vector<int> layers;
    int calls;
  };
  // In these cases the calls equal the number of different pairs of layer and page. The second
  // case needs three although its icon shares the panel's page, because the text between them lies
  // on another page and must stay under the icon. In the third, the icons touch nothing but their
  // own page's panel and stay in layer 0.
  const Case cases[] = {
      {"a row of icon, text, icon, text apart joins by texture",
       {{{0, 0}, {1, 1}, 0}, {{2, 0}, {3, 1}, 1}, {{4, 0}, {5, 1}, 0}, {{6, 0}, {7, 1}, 1}},
       {0, 0, 0, 0},
       2},
      {"a text over a panel, then an icon over the text",
       {{{0, 0}, {10, 10}, 0}, {{1, 1}, {4, 4}, 1}, {{2, 2}, {3, 3}, 0}},
       {0, 1, 2},
       3},
      {"icons on their panel share its layer, texts above them",
       {{{0, 0}, {10, 10}, 0}, {{1, 1}, {2, 2}, 0}, {{1, 3}, {9, 4}, 1}, {{1, 5}, {2, 6}, 0}, {{1, 7}, {9, 8}, 1}},
       {0, 0, 1, 0, 1},
       2},
      {"touching edges are no overlap", {{{0, 0}, {1, 1}, 0}, {{1, 0}, {2, 1}, 1}, {{2, 0}, {3, 1}, 0}}, {0, 0, 0}, 2},
  };
  for (const Case& test : cases) {
    CanvasMesh mesh;
    Fill(mesh, test.boxes);
    std::vector<int> layers;
    CanvasRenderer::Layers(mesh, layers);
    EXPECT_EQ(layers, test.layers) << test.what;
    std::vector<int> drawnAt;
    EXPECT_EQ(Draw(mesh, test.boxes.size(), drawnAt), test.calls) << test.what;
  }
}

// Whatever the boxes, an item drawn over another it overlaps stays over it.
TEST(CanvasBatchTest, OverlappingItemsKeepTheirOrder) {
  // A fixed seed, so that a failing round comes up again in the next run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> at(0, 100), size(1, 30);
  std::uniform_int_distribution<int> page(0, 3);
  for (int round = 0; round < 200; ++round) {
    std::vector<Box> boxes;
    // Runs from 5 to 44 boxes; up to 30 wide on a field of 100, many of them overlap.
    int count = 5 + round % 40;
    for (int i = 0; i < count; ++i) {
      glm::vec2 min(at(random), at(random));
      boxes.push_back({min, min + glm::vec2(size(random), size(random)), page(random)});
    }
    CanvasMesh mesh;
    Fill(mesh, boxes);
    std::vector<int> drawnAt;
    Draw(mesh, boxes.size(), drawnAt);
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        // Boxes that lie apart may change places, which is what makes grouping possible, so their
        // order is not checked.
        if (!Overlap(boxes[i], boxes[j])) continue;
        ASSERT_LT(drawnAt[i], drawnAt[j]) << "round " << round << ": item " << j << " went under item " << i;
      }
  }
}

}  // namespace
}  // namespace korvath
