/*
 * Checks what the ray and overlap queries of Physics2D return for a few placed shapes, and how a
 * layer table read from XML changes the collision pairs. Masks select layers by bit, so 1u << 4
 * lets through layer 4 alone. The table outlives a single call, so the last test depends on its
 * order: a good load, three refused ones, then a load without a file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsFixture.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, RayPassesTheShapeItStartsInAndHonoursTheMask) {
  GameObject& inner = Wall("Inner", {0, 0}, {2, 2});
  GameObject& near = Wall("Near", {5, 0}, {1, 1});
  GameObject& far = Wall("Far", {10, 0}, {1, 4});
  near.SetLayer(3);
  far.SetLayer(4);
  // The direction has length 2, yet the distance is 4.5, the gap to Near's left face at 5 - 0.5:
  // distances do not scale with the direction.
  RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->GetGameObject(), &near);
  EXPECT_FLOAT_EQ(hit.point.x, 4.5f);
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  EXPECT_EQ(hit.normal, glm::vec2(-1, 0));
  hit = Physics2D::Raycast({0, 0}, {1, 0}, 100, 1u << 4);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit.collider->GetGameObject(), &far);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 4, 1u << 3));  // too short
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {0, 0}));              // no direction
  // Starting at x = -5 the ray is outside Inner, so Inner counts as well, and the hits come
  // nearest first.
  auto all = Physics2D::RaycastAll({-5, 0}, {1, 0});
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(&all[0].collider->GetGameObject(), &inner);
  EXPECT_EQ(&all[2].collider->GetGameObject(), &far);
}

TEST_F(QueriesTest, OverlapsFindShapesByLayer) {
  GameObject& a = Wall("A", {0, 0}, {1, 1});
  GameObject& b = GameObject::Create("B");
  b.GetTransform().SetPosition2({3, 0});
  b.AddComponent<CircleCollider2D>().SetRadius(1);
  b.SetLayer(7);
  EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 0.4f}), a.GetComponent<BoxCollider2D>());
  EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapCircle({1, 0}, 0.6f), a.GetComponent<BoxCollider2D>());
  // The circle spans x 0.4 to 2.6; A ends at 0.5 and B begins at 3 - 1 = 2, so both overlap.
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f).size(), 2u);
  EXPECT_EQ(Physics2D::OverlapCircleAll({1.5f, 0}, 1.1f, 1u << 7).size(), 1u);
  EXPECT_EQ(Physics2D::OverlapBox({0.5f, 1.2f}, {0.5f, 2}, 0), a.GetComponent<BoxCollider2D>());
  // The angle is in degrees: turned by 90 the box covers y 0.95 to 1.45 and clears A's top at 0.5.
  EXPECT_EQ(Physics2D::OverlapBox({0.5f, 1.2f}, {0.5f, 2}, 90), nullptr);
}

TEST_F(QueriesTest, LayerTableKeepsLayersApartOrIsRefusedWithItsLine) {
  _errorsAllowed = true;
  std::string path = ::testing::TempDir() + "layers.xml";
  auto load = [&](const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is written out before
    // LoadSettings opens the file.
    std::ofstream(path) << text;
    return Physics2D::LoadSettings(path);
  };
  ASSERT_TRUE(load("<layers>\n  <layer index=\"16\" name=\"Hero\"/>\n  <ignore layers=\"Hero 5\"/>\n</layers>\n"));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 16));
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(16, 16));
  std::vector<std::string> errors;
  int token = Log::AddListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  EXPECT_FALSE(load("<layers>\n  <ignore layers=\"3 Nowhere\"/>\n</layers>\n"));
  EXPECT_FALSE(load("<layers>\n\n  <ignore layers=\"3\"/>\n</layers>\n"));
  EXPECT_FALSE(load("<physics/>"));
  // The listener refers to the local vector, so it must go before a failing ASSERT can leave the
  // test.
  Log::RemoveListener(token);
  ASSERT_EQ(errors.size(), 3u);
  EXPECT_EQ(errors[0], path + ":2: unknown layer \"Nowhere\"");
  EXPECT_EQ(errors[1], path + ":3: ignore needs two layers");
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 16));  // a refused table changes nothing
  std::remove(path.c_str());
  EXPECT_TRUE(Physics2D::LoadSettings(path));  // no table at all: every pair meets
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(5, 16));
}

}  // namespace
}  // namespace korvath
