/*
 * Exercises the pools of flying debris and the creator that makes the shared pools. Small
 * templates are defined from XML under test names, a pool is instantiated from one, and a frame
 * runs before its ring is read. Rings and release functions are reached through static members, so
 * a test calls them without the pool object. The looping tests destroy the pool and clear the
 * templates at the end of each turn, because the next turn uses the same names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "enemies/BloodManagerScript.h"
#include "enemies/BloodScript.h"
#include "enemies/animals/RabbitPullScript.h"
#include "enemies/pools/AshesPull.h"
#include "enemies/pools/BloodBlockPull.h"
#include "enemies/pools/BubblesPull.h"
#include "enemies/pools/YellowCubePull.h"
#include "level/BoulderPartsPullScript.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

class ParticlePoolsTest : public testing::SceneTest {
 protected:
  // Clearing the templates here keeps names such as test/debris from reaching the next test, even
  // when a failed ASSERT leaves a test early.
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }
  GameObject& Make(const char* name, const std::string& xml) {
    ContentErrors faults;
    GameObject* made = Templates::Define(name, xml, faults);
    EXPECT_TRUE(faults.All().empty());
    return Instantiate(*made);
  }
  // Pools name their piece as test/debris, so this has to run before a pool that uses it is made.
  // The helper returns void because gtest's ASSERT macros need that.
  void DefineDebris(bool bloodCube) {
    ContentErrors faults;
    Templates::Define("test/debris",
                      std::string(R"(<object name="Piece" active="false">
  <Rigidbody2D gravityScale="0"/><BoxCollider2D size="0.2 0.2"/>
  <BloodScript VertForce="10" MaxLifeTime="0.5" _isBloodCube=")") +
                          (bloodCube ? "true" : "false") + R"("/>
</object>)",
                      faults);
    ASSERT_TRUE(faults.All().empty());
  }
};

struct PoolCase {
  const char* pool;  // the pool's component, as authored
  // The first two pools have a fixed kSize; for the other two this must match the _pullSize in
  // their XML.
  size_t size;       // the copies it makes
  float low, high;   // the scatter about the release point on each axis
  const std::vector<Ref<BloodScript>>& (*pieces)();
  void (*release)(int, glm::vec3);
};

// Every ring fills once, hands out one more piece than asked in turn from slot 1, never slot 0, and places each
// at the release point or scattered about it within its range.
TEST_F(ParticlePoolsTest, EachRingHandsOutCountPlusOneInTurnNeverSlotZero) {
  const PoolCase cases[] = {
      {R"(<BloodBlockPull BloodCube="test/debris"/>)", BloodBlockPull::kSize, 0, 0, &BloodBlockPull::Pieces,
       &BloodBlockPull::BloodSpawn},
      {R"(<YellowCubePull Object="test/debris"/>)", YellowCubePull::kSize, 0.1f, 0.9f, &YellowCubePull::Pieces,
       &YellowCubePull::Spawn},
      {R"(<AshesPull Object="test/debris" _pullSize="6"/>)", 6, -0.9f, 0.9f, &AshesPull::Pieces, &AshesPull::Spawn},
      {R"(<BubblesPull Object="test/debris" _pullSize="4"/>)", 4, -0.9f, 0.9f, &BubblesPull::Pieces,
       &BubblesPull::Spawn},
  };
  for (const PoolCase& c : cases) {
    SCOPED_TRACE(c.pool);
    DefineDebris(false);
    GameObject& pool = Make("test/pool", std::string("<object name=\"Pool\">") + c.pool + "</object>");
    Frames(1);
    // A reference to the live ring, not a copy, so active() below sees what each release changes.
    const auto& pieces = c.pieces();
    ASSERT_EQ(pieces.size(), c.size);
    EXPECT_EQ(static_cast<size_t>(pool.GetTransform().ChildCount()), c.size);
    const auto active = [&] {
      std::vector<size_t> out;
      for (size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i]->GetGameObject().ActiveSelf()) out.push_back(i);
      return out;
    };
    // One more than the count is handed out, so -1 comes to no piece and 0 to one.
    c.release(-1, {0, 0, 0});
    EXPECT_TRUE(active().empty()) << "a count below 0 releases nothing";
    // No frame runs between the releases, so no piece's life can end in between and the active
    // slots are just those handed out.
    c.release(2, {5, 3, 0});
    EXPECT_EQ(active(), (std::vector<size_t>{1, 2, 3}));
    for (const size_t i : active()) {
      const glm::vec3 at = pieces[i]->GetTransform().Position();
      // For the yellow cubes, scattered by 0.1 to 0.9, x must lie in 5.1 to 5.9 and y in 3.1 to
      // 3.9; the 1e-4 allows for float rounding.
      EXPECT_GE(at.x, 5 + c.low - 1e-4f);
      EXPECT_LE(at.x, 5 + c.high + 1e-4f);
      EXPECT_GE(at.y, 3 + c.low - 1e-4f);
      EXPECT_LE(at.y, 3 + c.high + 1e-4f);
    }
    // Round the ring: after slots 4 to the last, slot 1 comes again and slot 0 stays parked.
    c.release(static_cast<int>(c.size) - 5, {0, 0, 0});
    // With six copies the release above asks for 1 and gets slots 4 and 5. With four it asks for
    // -1 and gets none, but there the last slot, 3, is already out from the release before.
    EXPECT_TRUE(pieces.back()->GetGameObject().ActiveSelf());
    // Slot 1 is still out from the earlier release, so it is switched off by hand to show that the
    // next release wakes it.
    pieces[1]->GetGameObject().SetActive(false);
    c.release(0, {0, 0, 0});
    EXPECT_TRUE(pieces[1]->GetGameObject().ActiveSelf()) << "the ring starts again at slot 1";
    EXPECT_FALSE(pieces[0]->GetGameObject().ActiveSelf());
    Destroy(pool);
    Frames(1);
    EXPECT_TRUE(c.pieces().empty()) << "a pool gone takes its ring with it";
    Templates::Clear();
  }
}

// A blood cube flies forwards only; other debris goes either way. Each piece goes back where it first flew
// once its drawn life is over.
TEST_F(ParticlePoolsTest, BloodCubesFlyForwardsAndEveryPieceComesBack) {
  for (const bool bloodCube : {true, false}) {
    SCOPED_TRACE(bloodCube ? "blood cubes" : "ashes");
    DefineDebris(bloodCube);
    GameObject& pool =
        Make("test/pool", R"(<object name="Pool"><AshesPull Object="test/debris" _pullSize="50"/></object>)");
    Frames(1);
    // Hands out 49 pieces, slots 1 to 49, enough to expect some flying backwards when the debris
    // may go either way.
    AshesPull::Spawn(48, {0, 0, 0});
    Frames(1);
    int backwards = 0;
    for (const Ref<BloodScript>& piece : AshesPull::Pieces())
      if (piece->GetGameObject().ActiveSelf() && piece->GetComponent<Rigidbody2D>()->Velocity().x < 0) ++backwards;
    if (bloodCube)
      EXPECT_EQ(backwards, 0);
    else
      EXPECT_GT(backwards, 0);
    // MaxLifeTime 0.5 is 30 frames at 60 a second, and 41 will have run since the release.
    Frames(40);  // past the longest life
    for (const Ref<BloodScript>& piece : AshesPull::Pieces()) EXPECT_FALSE(piece->GetGameObject().ActiveSelf());
    Destroy(pool);
    Frames(1);
    Templates::Clear();
  }
}

// The creator makes each shared pool once: a second creator finds them registered and makes none.
TEST_F(ParticlePoolsTest, TheCreatorMakesEachSharedPoolOnce) {
  // The boulder pool's template names test/debris as its part.
  DefineDebris(false);
  ContentErrors faults;
  Templates::Define("test/rabbit", R"(<object name="Rabbit" active="false"/>)", faults);
  Templates::Define("test/rabbit_pull",
                    R"(<object name="RabbitPull"><RabbitPullScript Object="test/rabbit"/></object>)", faults);
  Templates::Define("test/boulder_pull",
                    R"(<object name="BoulderPull"><BoulderPartsPullScript BoulderPart="test/debris"/></object>)",
                    faults);
  ASSERT_TRUE(faults.All().empty());
  const std::string creator =
      R"(<object name="Creator"><ObjectPullCreator _rabbitPullPref="test/rabbit_pull" _boulderPartsPullPref="test/boulder_pull"/></object>)";
  // Both creators are made with no frame between them, so the second must find the pools without
  // waiting for one.
  Make("test/creator", creator);
  Make("test/creator2", creator);
  Frames(1);
  ASSERT_TRUE(BloodManagerScript::RabbitsPull);
  ASSERT_TRUE(BloodManagerScript::BoulderPull);
  // The two references above would not reveal a spare pool, so the scene itself is counted.
  EXPECT_EQ(GameObject::FindObjectsOfType<RabbitPullScript>().size(), 1u);
  EXPECT_EQ(GameObject::FindObjectsOfType<BoulderPartsPullScript>().size(), 1u);
  EXPECT_EQ(BloodManagerScript::RabbitsPull->Name(), "RabbitPull");
}

}  // namespace
}  // namespace korvath
