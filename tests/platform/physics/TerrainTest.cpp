#include "platform/physics/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/Polygon.h"
#include "platform/scene/Transform.h"
#include "platform/physics/PhysicsFixture.h"

namespace korvath {
namespace {

using TerrainTest = PhysicsTest;

Terrain& MakeTerrain(const std::string& name, glm::vec2 origin, std::vector<glm::vec2> outline) {
  GameObject& object = GameObject::Create(name);
  object.GetTransform().SetPosition2(origin);
  auto& terrain = object.AddComponent<Terrain>();
  terrain.SetOutline(std::move(outline));
  return terrain;
}

TEST_F(TerrainTest, FillCoversTheOutlineDownToItsDepth) {
  Terrain& terrain = MakeTerrain("Block", {0, 0}, {{0, 0}, {10, 0}, {10, -2}, {14, -2}, {14, 0}, {20, 0}});
  terrain.SetDepth(3);
  const auto& g = terrain.GetGeometry();
  float area = 0;
  for (const auto& t : g.fillTriangles) {
    glm::vec2 corners[] = {g.fillVertices[t[0]], g.fillVertices[t[1]], g.fillVertices[t[2]]};
    float a = Polygon::SignedArea(corners);
    EXPECT_GT(a, 0);
    area += a;
  }
  EXPECT_FLOAT_EQ(area, 20 * 5 - 4 * 2);  // down to y = -5, less the pit
  EXPECT_EQ(g.fringeVertices.size(), 12u);
  EXPECT_EQ(g.fringeIndices.size(), 30u);
  EXPECT_FLOAT_EQ(g.fringeVertices[0].y, 0.25f);   // half the width above the line ...
  EXPECT_FLOAT_EQ(g.fringeVertices[1].y, -0.25f);  // ... and half below
  EXPECT_FLOAT_EQ(g.fringeUvs.back().x, 24 / 0.5f);  // the outline's length in fringe widths
}

TEST_F(TerrainTest, SolidLiesUnderTheOutlineAndWallsStopFromTheLeft) {
  MakeTerrain("Block", {0, 0}, {{-10, 0}, {5, 0}, {5, 3}, {10, 3}});
  EXPECT_TRUE(Physics2D::Raycast({0, 5}, {0, -1}));
  EXPECT_FALSE(Physics2D::Raycast({0, -5}, {0, 1}));  // from inside the ground
  RaycastHit2D wall = Physics2D::Raycast({0, 1}, {1, 0});
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall.normal, glm::vec2(-1, 0));
  EXPECT_FLOAT_EQ(wall.point.x, 5);
}

TEST_F(TerrainTest, AdjacentTerrainsBorrowEachOthersPointsAsGhosts) {
  Terrain& a = MakeTerrain("A", {0, 0}, {{0, 0}, {30, 0}, {40, 1}});
  Terrain& b = MakeTerrain("B", {100, 0}, {{0, 0}, {5, -1}, {40, -1}});
  Physics2D::Simulate();
  EXPECT_FALSE(a.LinkedAfter());
  b.GetTransform().SetPosition2({40, 1});  // the next block is placed at the end of this one
  Physics2D::Simulate();
  ASSERT_TRUE(a.LinkedAfter());
  EXPECT_EQ(*a.LinkedAfter(), glm::vec2(45, 0));
  ASSERT_TRUE(b.LinkedBefore());
  EXPECT_EQ(*b.LinkedBefore(), glm::vec2(-10, -1));
  EXPECT_FALSE(a.LinkedBefore());
  b.SetEnabled(false);
  Physics2D::Simulate();
  EXPECT_FALSE(a.LinkedAfter());
}

TEST_F(TerrainTest, FastSlideAcrossTwoBlocksNeverCatches) {
  MakeTerrain("A", {0, 0}, {{-20, 0}, {-5, 0}, {0, 0}});
  MakeTerrain("B", {0, 0}, {{0, 0}, {7, 0}, {20, 0}});
  GameObject& box = Box("Box", {-15, 0.5f});
  auto& body = *box.GetComponent<Rigidbody2D>();
  body.SetGravityScale(3);
  body.SetFreezeRotation(true);
  box.GetComponent<BoxCollider2D>()->SetFriction(0);
  Steps(5);
  float lowest = 10, highest = -10, slowest = 100;
  for (int guard = 0; box.GetTransform().Position2().x < 15; ++guard) {
    ASSERT_LT(guard, 100);
    body.SetVelocity({24, body.Velocity().y});
    Physics2D::Simulate();
    lowest = std::min(lowest, box.GetTransform().Position2().y);
    highest = std::max(highest, box.GetTransform().Position2().y);
    slowest = std::min(slowest, body.Velocity().x);
  }
  EXPECT_GE(slowest, 24 - 1e-3f);
  EXPECT_NEAR(highest, lowest, 0.02f);
}

}  // namespace
}  // namespace korvath
