// The prepared knife pool and the scenery dragon, each in a small scene of its own.
#include <gtest/gtest.h>

#include <string>

#include "arsenal/projectiles/KnifesPull.h"
#include "arsenal/projectiles/ThrowingKnifeShellScript.h"
#include "arsenal/spells/summons/DragonStorm.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"

namespace korvath::testing {
namespace {

class KnifePoolAndSceneryTest : public SceneTest {
 protected:
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
};

// The pool builds its 50 shells switched off under itself and hands them out in turn: the 51st spawn is the
// first shell again, moved to the new place.
TEST_F(KnifePoolAndSceneryTest, ThePoolHandsOutItsFiftyShellsInTurn) {
  Define("test/pooled_knife", R"(<object name="Knife" position="0 0 0" rotation="30">
  <ThrowingKnifeShellScript LifeTime="100"/>
</object>)");
  GameObject& pool =
      Make("test/knife_pool", R"(<object name="Pool"><KnifesPull _knife="test/pooled_knife"/></object>)");
  Frames(1);
  KnifesPull& pull = *pool.GetComponent<KnifesPull>();
  ASSERT_EQ(pull.Knifes.size(), 50u);
  ASSERT_EQ(KnifesPull::KnifesStatic.size(), 50u);
  for (const auto& shell : pull.Knifes) {
    EXPECT_EQ(shell->GetTransform().Parent(), &pool.GetTransform());
    EXPECT_FALSE(shell->GetGameObject().ActiveSelf());
  }
  for (int i = 0; i < 50; ++i) KnifesPull::KnifeSpawn(3, {static_cast<float>(i), 1, 0});
  for (int i = 0; i < 50; ++i) {
    EXPECT_TRUE(pull.Knifes[static_cast<size_t>(i)]->GetGameObject().ActiveSelf()) << i;
    EXPECT_FLOAT_EQ(pull.Knifes[static_cast<size_t>(i)]->GetTransform().Position().x, static_cast<float>(i));
  }
  KnifesPull::KnifeSpawn(0, {-7, 2, 0});
  EXPECT_FLOAT_EQ(pull.Knifes[0]->GetTransform().Position().x, -7) << "the 51st spawn is shell 0 again";
  EXPECT_FLOAT_EQ(pull.Knifes[1]->GetTransform().Position().x, 1);
}

// A scenery dragon flies the storm wave forward with no end of its own: it is still flying long after a storm
// dragon would have stopped.
TEST_F(KnifePoolAndSceneryTest, TheSceneryDragonFliesOnWithoutEnd) {
  GameObject& dragon = Make("test/scenery_dragon", R"(<object name="Dragon">
  <Rigidbody2D gravityScale="0"/>
  <AnciantDragon _horizontalSpeed="5" _verticalSpeed="2" _verticalSpeedCurve="0:1 0.5:-1 1:1" _curvCycleLengt="1"/>
</object>)");
  Frames(1);
  const float start = dragon.GetTransform().Position().x;
  Frames(60 * 20);
  auto* body = dragon.GetComponent<Rigidbody2D>();
  EXPECT_FLOAT_EQ(body->Velocity().x, 5) << "it keeps flying";
  EXPECT_GT(dragon.GetTransform().Position().x, start + 90);
  EXPECT_TRUE(dragon.ActiveSelf());
}

}  // namespace
}  // namespace korvath::testing
