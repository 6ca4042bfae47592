/*
 * Launches the authored coin pool in child processes, throws coins from it and follows them until
 * they are credited and idle again. Boot builds the ground and the pool, and the two counting
 * helpers read the pool's state from its child objects. Each test spawns coins, runs frames, then
 * compares the round's coin total with what was thrown.
 */
#include "level/CoinScript.h"

#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "level/CoinPullScript.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/Frames.h"
#include "round/GameController.h"

namespace korvath {
namespace {

// The authored coin pool over flat ground, in a child process: the pool and the round's coins are class-wide.
class CoinTest : public StoreFixture {
 protected:
  static CoinPullScript& Boot() {
    Physics2D::ResetSettings();
    GameObject& ground = GameObject::Create("Ground");
    ground.SetLayer(8);
    ground.AddComponent<EdgeCollider2D>().SetPoints({{-50, -3}, {50, -3}});
    ContentErrors faults;
    GameObject* pool = Templates::Define("test/coins", R"(<object name="Coins">
  <CoinPullScript _smallCoinPref="pickups/coin_small" _bigCoinPref="pickups/coin_big"/>
</object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    Instantiate(*pool);
    Frames(1);
    EXPECT_NE(CoinPullScript::Instance(), nullptr);
    return *CoinPullScript::Instance();
  }
  // Looks at direct children only and skips those without a CoinScript; both sizes are counted
  // together, active or not.
  static std::vector<CoinScript*> Pooled(CoinPullScript& pool) {
    std::vector<CoinScript*> coins;
    const Transform& holder = pool.GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i)
      if (auto* coin = holder.Child(i).GetGameObject().GetComponent<CoinScript>()) coins.push_back(coin);
    return coins;
  }
  // A coin counts as flying while its object is active, so each true ActiveSelf() adds one.
  static int Flying(CoinPullScript& pool) {
    int flying = 0;
    for (CoinScript* coin : Pooled(pool)) flying += coin->GetGameObject().ActiveSelf();
    return flying;
  }
};

TEST_F(CoinTest, AShortPoolGrowsByTheShortfallAndEveryCoinIsCreditedOnceWhereverItFalls) {
  Launch([this] {
    CoinPullScript& pool = Boot();
    ASSERT_EQ(Pooled(pool).size(), 10u) << "five of each size are made in advance";
    EXPECT_EQ(Flying(pool), 0) << "idle coins are inactive";
    pool.SmallCoinSpawn(0, {0, 0, 0});
    EXPECT_EQ(Flying(pool), 0);
    pool.SmallCoinSpawn(8, {0, 0, 0});
    // Five small coins were idle and eight are asked for, so three are made: 10 + 3 = 13, with the
    // five big ones untouched.
    EXPECT_EQ(Pooled(pool).size(), 13u);
    EXPECT_EQ(Flying(pool), 8);
    EXPECT_EQ(pool.SmallCoinsIdle(), 0u);
    Frames(20);
    // Starts below the ground at y = -3, so the height check also fails if no coin is active.
    float highest = -10;
    for (CoinScript* coin : Pooled(pool))
      if (coin->GetGameObject().ActiveSelf()) highest = std::max(highest, coin->GetTransform().Position().y);
    EXPECT_GT(highest, 0.5f) << "thrown upwards";
    EXPECT_EQ(GameController::Coins.Decoded(), 0) << "nothing is credited in flight";
    Frames(120);
    EXPECT_EQ(GameController::Coins.Decoded(), 8);
    EXPECT_EQ(Flying(pool), 0);
    EXPECT_EQ(pool.SmallCoinsIdle(), 8u);
    // Runs on with all coins idle, so a late second credit would show in the total.
    Frames(120);
    EXPECT_EQ(GameController::Coins.Decoded(), 8) << "credited once";
    EXPECT_EQ(errors, std::vector<std::string>{});
  });
}

TEST_F(CoinTest, ABigCoinCreditsItsValueAndIsWorthOneAgainBackInThePool) {
  Launch([this] {
    CoinPullScript& pool = Boot();
    pool.BigCoinSpawn(2, {0, 0, 0}, 1.8f, 10);
    Frames(150);
    // Two coins at 10 each make 20.
    EXPECT_EQ(GameController::Coins.Decoded(), 20);
    // Covers the whole pool, since a price left at 10 would carry into a coin's next use.
    for (CoinScript* coin : Pooled(pool)) EXPECT_EQ(coin->CoinPrice, 1);
    EXPECT_EQ(Flying(pool), 0);
  });
}

}  // namespace
}  // namespace korvath
