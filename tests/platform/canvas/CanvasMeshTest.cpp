/*
 * Checks how the canvas mesh gathers quads: the clip rectangle cuts them when they are added, and
 * neighbours with the same texture are merged into one draw item. No canvas or renderer is
 * involved; the tests read the vertices, indices and items straight back.
 */
#include "platform/canvas/CanvasMesh.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(CanvasMeshTest, AMaskCutsGeometryAndItsTextureCoordinates) {
  CanvasMesh mesh;
  const glm::vec2 quad[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  mesh.SetClip(Rect{{50, -10}, {200, 200}});
  mesh.AddQuad(nullptr, quad, {0, 0}, {1, 1}, Color::White());
  // Without this the loop below would pass on an empty mesh.
  ASSERT_FALSE(mesh.Vertices().empty());
  for (const CanvasVertex& vertex : mesh.Vertices()) {
    EXPECT_GE(vertex.position.x, 50 - 1e-4f);
    EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100, 1e-5f);  // u follows x across the cut
    EXPECT_NEAR(vertex.uv.y, 1 - vertex.position.y / 100, 1e-5f);
  }
  // What is left is the right half: its triangles cover 50 x 100.
  float area = 0;
  const auto& v = mesh.Vertices();
  const auto& idx = mesh.Indices();
  for (size_t i = 0; i < idx.size(); i += 3) {
    glm::vec2 a = v[static_cast<size_t>(idx[i])].position, b = v[static_cast<size_t>(idx[i + 1])].position,
              c = v[static_cast<size_t>(idx[i + 2])].position;
    // Half the absolute cross product of two edges is the area of a triangle, whichever way it
    // winds.
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 5000, 1e-2f);

  mesh.SetClip(Rect{{300, 300}, {400, 400}});
  size_t before = mesh.Vertices().size();
  mesh.AddQuad(nullptr, quad, {0, 0}, {1, 1}, Color::White());
  EXPECT_EQ(mesh.Vertices().size(), before);  // wholly outside: nothing
}

TEST(CanvasMeshTest, ConsecutiveTrianglesOnOneTextureShareAnItem) {
  CanvasMesh mesh;
  const glm::vec2 quad[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  // Made-up addresses that serve only as distinct identities. The test never reads through them.
  auto* a = reinterpret_cast<SDL_Texture*>(0x10);
  auto* b = reinterpret_cast<SDL_Texture*>(0x20);
  mesh.AddQuad(a, quad, {0, 0}, {1, 1}, Color::White());
  mesh.AddQuad(a, quad, {0, 0}, {1, 1}, Color::White());
  mesh.AddQuad(b, quad, {0, 0}, {1, 1}, Color::White());
  mesh.AddQuad(a, quad, {0, 0}, {1, 1}, Color::White());
  ASSERT_EQ(mesh.Items().size(), 3u);  // order is kept: a, b, a
  // Two merged quads of two triangles each make 12 indices. The last quad cannot join them,
  // because drawing it before b would change what covers what.
  EXPECT_EQ(mesh.Items()[0].indexCount, 12u);
  EXPECT_EQ(mesh.Items()[2].texture, a);
}

}  // namespace
}  // namespace korvath
