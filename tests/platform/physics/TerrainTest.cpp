#include "platform/physics/Terrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/content/Assets.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/physics/Polygon.h"
#include "platform/scene/Transform.h"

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
  // Grass on the three level runs, the edge strip down and up the pit's walls.
  EXPECT_EQ(g.fringe.vertices.size(), 12u);
  EXPECT_EQ(g.fringe.indices.size(), 18u);
  EXPECT_EQ(g.edge.vertices.size(), 8u);
  EXPECT_FLOAT_EQ(g.fringe.vertices[0].y, 0.5f / 16);        // 2.5 of 40 above the line ...
  EXPECT_FLOAT_EQ(g.fringe.vertices[1].y, -0.5f * 15 / 16);  // ... the rest below
  EXPECT_FLOAT_EQ(g.fringe.along[3], 10);
  EXPECT_FLOAT_EQ(g.edge.along.back(), 2);  // each wall on its own: the pit's floor faces up
  ASSERT_EQ(g.ends.size(), 4u);             // grass turns into the pit's walls on both sides of it, and on its floor
  EXPECT_EQ(g.ends[0].corner, glm::vec2(10, 0));
  EXPECT_TRUE(g.ends[0].rightHand);
  EXPECT_EQ(g.ends[1].corner, glm::vec2(10, -2));
  EXPECT_FALSE(g.ends[1].rightHand);
  EXPECT_EQ(terrain.GetTransform().ChildCount(), 0);  // no sprites, nothing drawn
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

TEST_F(TerrainTest, ABlockIsAScreenfulOfXml) {
  ContentErrors faults;
  GameObject* block = Templates::Define("block", R"(<object name="Block">
  <object name="Ground" layer="8">
    <Terrain outline="0 0, 12 0, 12 1.5, 20 1.5, 24 -4, 40 0" depth="6" friction="0"/>
  </object>
  <object name="Crate" position="5 2">
    <Rigidbody2D mass="2" gravityScale="3" freezeRotation="true" sleepingAllowed="false"/>
    <BoxCollider2D size="1 1" offset="0 0.5"/>
  </object>
</object>)",
                                        faults);
  ASSERT_TRUE(block) << faults.All().front().Text();
  GameObject& placed = Instantiate(*block, glm::vec3(100, 0, 0));
  Steps(60);
  Transform* crate = placed.GetTransform().Find("Crate");
  ASSERT_TRUE(crate);
  EXPECT_NEAR(crate->Position2().x, 105, 1e-4f);
  EXPECT_NEAR(crate->Position2().y, 0, 0.04f);
  EXPECT_FLOAT_EQ(crate->GetGameObject().GetComponent<Rigidbody2D>()->Mass(), 2);
  auto* terrain = placed.GetTransform().Find("Ground")->GetGameObject().GetComponent<Terrain>();
  EXPECT_EQ(terrain->Outline().size(), 6u);
  RaycastHit2D step = Physics2D::Raycast({111, 1}, {1, 0});
  ASSERT_TRUE(step);
  EXPECT_EQ(step.collider.Get(), terrain);
  EXPECT_FLOAT_EQ(step.point.x, 112);
  Templates::Clear();
}

TEST_F(TerrainTest, SpritesAreDrawnByMeshesOnChildParts) {
  // A 4 x 4 soil tile and a 1 x 0.625 grass strip, both pivoting at their top-left corner.
  constexpr const char* kGround = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300">
<g id="fill" transform="translate(10 10)"><rect width="256" height="256" fill="#a86a48"/></g>
<g id="grass" transform="translate(300 10)"><rect width="64" height="40" fill="#3f9d57"/></g>
<g id="lip" transform="translate(300 100)"><rect x="-10" width="20" height="30" fill="#3f9d57"/></g>
</svg>)svg";
  SpriteAtlas& atlas = SpriteAtlas::Get();
  atlas.Clear();
  Assets::Clear();
  std::string error;
  ASSERT_TRUE(atlas.LoadFamilyText("terrain_test", kGround, error)) << error;
  ContentErrors faults;
  GameObject* block = Templates::Define("grassy", R"(<object name="Grassy">
  <Terrain outline="0 0, 8 0, 8 -1, 12 -1" fill="terrain_test/fill" fringe="terrain_test/grass"
           fringeEnd="terrain_test/lip"/>
</object>)",
                                        faults);
  ASSERT_TRUE(block) << faults.All().front().Text();
  GameObject& placed = Instantiate(*block, glm::vec3(2, 0, 0));
  Transform* fill = placed.GetTransform().Find("Fill");
  Transform* fringe = placed.GetTransform().Find("Fringe");
  ASSERT_TRUE(fill && fringe);
  EXPECT_FALSE(placed.GetTransform().Find("Edge"));  // no edge sprite: the wall has no strip
  auto* fillMesh = fill->GetGameObject().GetComponent<MeshRenderer>();
  auto* fringeMesh = fringe->GetGameObject().GetComponent<MeshRenderer>();
  ASSERT_TRUE(fillMesh && fringeMesh);
  EXPECT_LT(fillMesh->SortingOrder(), fringeMesh->SortingOrder());
  ASSERT_FALSE(fillMesh->Vertices().empty());
  // The fill tiles in world space: its first point, at world (2, 0), is half a tile in.
  EXPECT_FLOAT_EQ(fillMesh->Vertices()[0].uv.x, 0.5f);
  ASSERT_EQ(fringeMesh->Vertices().size(), 8u);  // the two level runs
  EXPECT_FLOAT_EQ(fringeMesh->Vertices()[0].position.y, 0.625f / 16);
  EXPECT_FLOAT_EQ(fringeMesh->Vertices()[2].uv.x, 8);  // eight strip widths along the first run
  // The grass closes where it drops into the step, on both sides of it.
  Transform* ends = placed.GetTransform().Find("Ends");
  ASSERT_TRUE(ends);
  ASSERT_EQ(ends->ChildCount(), 2);
  EXPECT_EQ(ends->Child(0).LocalPosition(), glm::vec3(8, 0, 0));
  EXPECT_FALSE(ends->Child(0).GetGameObject().GetComponent<SpriteRenderer>()->FlipX());
  EXPECT_TRUE(ends->Child(1).GetGameObject().GetComponent<SpriteRenderer>()->FlipX());
  // Moved, the fill's tiling follows the world.
  placed.GetTransform().SetPosition2({4, 0});
  Physics2D::Simulate();
  EXPECT_FLOAT_EQ(fillMesh->Vertices()[0].uv.x, 1);
  Templates::Clear();
  atlas.Clear();
  Assets::Clear();
}

}  // namespace
}  // namespace korvath
