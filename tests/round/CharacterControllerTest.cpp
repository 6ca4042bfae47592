#include "round/CharacterController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "round/Frames.h"
#include "round/GameController.h"
#include "round/TestRound.h"

namespace korvath {
namespace {

// Counts the hero's events.
struct Heard {
  static inline int died = 0, revived = 0, dashed = 0, jumped = 0;
  static void OnDied(CharacterController&) { ++died; }
  static void OnRevived(CharacterController&) { ++revived; }
  static void OnDashed(CharacterController&) { ++dashed; }
  static void OnJumped(CharacterController&) { ++jumped; }
};

// Each case is one launch in a child process on a fresh store: the round director keeps its state class-wide.
// The hero is the authored default helmet on flat ground at y = -3, in a round that runs.
class CharacterControllerTest : public StoreFixture {
 protected:
  static CharacterController& Boot() {
    CharacterController& made = BootFlatRound();
    CharacterController::Died.Add(&Heard::OnDied);
    CharacterController::Revived.Add(&Heard::OnRevived);
    CharacterController::Dashed.Add(&Heard::OnDashed);
    made.Jumped.Add(&Heard::OnJumped);
    return made;
  }
  /// The collected errors but those of the camera, which this small scene does not have (a bump shakes it).
  std::vector<std::string> Errors() const {
    std::vector<std::string> left;
    // The analytics of a round's end go to a publisher that this test does not stand in for; its traces stand in
    // the error log while its switch is on.
    auto analytics = [](const std::string& line) {
      return line.find("EventStatistics") != std::string::npos || line.find("NewDesignEvent") != std::string::npos ||
             line.find("com.vendra.helper.VendraHelper") != std::string::npos;
    };
    for (const std::string& line : errors)
      if (line.find("GameplayCamera") == std::string::npos && !analytics(line)) left.push_back(line);
    return left;
  }
  /// Frames until `done` holds, at most `limit`; how many it took.
  template <class Done>
  static int FramesUntil(Done done, int limit = 600) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
  /// The body's own pose, not the drawn one (drawing interpolates between steps).
  static glm::vec2 At(const CharacterController& hero) { return hero.Rigidbody->Position(); }
  static void Tap(CharacterController& hero) {
    hero.OnTouchStarted({});
    hero.OnTouchFinished();
  }
  /// Frames until the hero has just hopped off the ground.
  static void UntilHop(CharacterController&) {
    const int before = Heard::jumped;
    FramesUntil([&] { return Heard::jumped > before; });
  }
  static GameObject& Block(const char* name, int layer, glm::vec2 center, glm::vec2 size) {
    GameObject& object = GameObject::Create(name);
    object.SetLayer(layer);
    object.GetTransform().SetPosition({center.x, center.y, 0});
    object.AddComponent<BoxCollider2D>().SetSize(size);
    return object;
  }
};

TEST_F(CharacterControllerTest, AnIdleHeroHopsAsHighAndAsLongAsTheTuningSays) {
  Launch([this] {
    CharacterController& hero = Boot();
    UntilHop(hero);
    // Resting between hops: the frame before the next hop.
    const int before = Heard::jumped;
    float ground = At(hero).y;
    double start = Time::Now();
    FramesUntil([&] {
      if (Heard::jumped == before) ground = At(hero).y, start = Time::Now();
      return Heard::jumped > before;
    });
    EXPECT_NEAR(ground, -3, 0.05f);
    float top = ground;
    const int hops = Heard::jumped;
    bool rose = false;
    // Airborne until the next landing, which the hop cycle follows with the next hop after PushTime.
    FramesUntil([&] {
      top = std::max(top, At(hero).y);
      rose = rose || At(hero).y > ground + 0.5f;
      return rose && At(hero).y < ground + 0.01f;
    });
    EXPECT_NEAR(top - ground, 2.35f, 0.06f);
    EXPECT_NEAR(Time::Now() - start, 0.8, 0.05);
    FramesUntil([&] { return Heard::jumped > hops; });
    EXPECT_EQ(Heard::jumped, hops + 1) << "he goes on hopping on his own";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

TEST_F(CharacterControllerTest, ATapDashesItsDistanceLevelAndAQueuedDashChainsAlmostLevel) {
  Launch([this] {
    CharacterController& hero = Boot();
    UntilHop(hero);
    Frames(12);  // high in the hop, still rising
    const glm::vec2 start = At(hero);
    const double began = Time::Now();
    Tap(hero);
    EXPECT_TRUE(hero.IsDashing);
    EXPECT_EQ(Heard::dashed, 1);
    float lowest = start.y, highest = start.y;
    FramesUntil([&] {
      lowest = std::min(lowest, At(hero).y);
      highest = std::max(highest, At(hero).y);
      return !hero.IsDashing;
    });
    EXPECT_NEAR(At(hero).x - start.x, 2.94f, 0.06f);
    EXPECT_NEAR(Time::Now() - began, 0.18, 0.03);
    EXPECT_LT(highest - lowest, 0.12f) << "a dash flies level; it hands back its vertical speed only at the end";

    // A tap during a dash queues exactly one more, which starts as the first ends.
    UntilHop(hero);
    Frames(20);
    const glm::vec2 chainStart = At(hero);
    Tap(hero);
    Tap(hero);
    Tap(hero);
    FramesUntil([&] { return Heard::dashed == 3 && !hero.IsDashing; });
    EXPECT_EQ(Heard::dashed, 3);
    EXPECT_NEAR(At(hero).x - chainStart.x, 2 * 2.94f, 0.15f);
    EXPECT_LT(std::abs(At(hero).y - chainStart.y), 0.25f) << "two chained dashes stay almost level";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

TEST_F(CharacterControllerTest, DeathsFromAheadAndAboveKillOnceAndSlowTimeForAMoment) {
  struct Case {
    const char* name;
    void (*kill)(CharacterController&);
    bool fromAbove;
  };
  const Case cases[] = {
      {"a killing trigger ahead",
       [](CharacterController& hero) {
         GameObject& spikes = Block("Spikes", Layer::HeroKiller, {At(hero).x + 3, At(hero).y + 0.5f}, {1, 4});
         spikes.GetComponent<BoxCollider2D>()->SetIsTrigger(true);
         Tap(hero);
         FramesUntil([&] { return hero.IsDead; }, 60);
       },
       false},
      {"a bomb's blast",
       [](CharacterController& hero) {
         GameObject& blast = GameObject::Create("Blast");
         hero.ReceiveDamage(&blast, WeaponType::Bomb, 1);
         EXPECT_FALSE(hero.IsDead) << "a blast off the bomb layer does no harm";
         blast.SetLayer(Layer::Blast);
         hero.ReceiveDamage(&blast, WeaponType::Sword, 1);
         EXPECT_FALSE(hero.IsDead) << "nor does any weapon but a bomb";
         hero.ReceiveDamage(&blast, WeaponType::Bomb, 1);
       },
       false},
      {"a monster landing on him", [](CharacterController& hero) { hero.GetGameObject().SendMessage("AboveHit"); },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch([this, &c] {
      CharacterController& hero = Boot();
      UntilHop(hero);
      Frames(10);
      hero.FrontHit();
      EXPECT_FALSE(hero.IsDead) << "a hit on the front kills only while dashing";
      c.kill(hero);
      EXPECT_TRUE(hero.IsDead);
      EXPECT_EQ(Heard::died, 1);
      EXPECT_FALSE(hero.Rigidbody->FreezeRotation()) << "the body tumbles";
      EXPECT_FLOAT_EQ(Time::TimeScale(), 0.1f);
      EXPECT_EQ(hero.GetComponent<Animator>()->GetBool("DeathAbove"), c.fromAbove);
      hero.DeathAhead();
      hero.DeathAbove();
      hero.FallDeath();
      EXPECT_EQ(Heard::died, 1) << "a dead hero dies once";
      Tap(hero);
      EXPECT_FALSE(hero.IsDashing) << "nor does he dash";
      FramesUntil([] { return Time::TimeScale() == 1; }, 200);
      EXPECT_FLOAT_EQ(Time::TimeScale(), 1);
      EXPECT_EQ(Errors(), std::vector<std::string>{});
    });
  }
}

TEST_F(CharacterControllerTest, ARevivedHeroReappearsAheadHiddenFirstThenInvulnerableForFiveSeconds) {
  Launch([this] {
    CharacterController& hero = Boot();
    UntilHop(hero);
    const glm::vec2 start{-2.55f, -3};
    hero.DeathAhead();
    FramesUntil([] { return Time::TimeScale() == 1; }, 200);
    hero.Revive();
    EXPECT_FALSE(hero.IsDead);
    EXPECT_EQ(Heard::revived, 1);
    EXPECT_FALSE(hero.GetGameObject().ActiveSelf()) << "hidden while the light shines";
    EXPECT_TRUE(hero.Rigidbody->FreezeRotation());
    Frames(80);
    EXPECT_FALSE(hero.GetGameObject().ActiveSelf());
    Frames(12);
    ASSERT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_NEAR(At(hero).x, start.x + 1.5f, 0.05f);
    EXPECT_TRUE(hero.IsInvulnerable());
    hero.DeathAhead();
    hero.GetGameObject().SendMessage("AboveHit");
    EXPECT_FALSE(hero.IsDead) << "no death while the shield holds";
    hero.FallDeath();
    EXPECT_EQ(Heard::revived, 2) << "a fall while shielded is a revive, not a death";
    EXPECT_EQ(Heard::died, 1);
    Frames(60 * 7);
    EXPECT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_FALSE(hero.IsInvulnerable());
    hero.DeathAhead();
    EXPECT_TRUE(hero.IsDead);
    EXPECT_EQ(Heard::died, 2);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

// A revive puts him back on the level's current block, not at the road's start, which may lie far behind.
TEST_F(CharacterControllerTest, ARevivedHeroComesBackOnTheCurrentBlock) {
  Launch([this] {
    CharacterController& hero = Boot();
    UntilHop(hero);
    GameObject& block = GameObject::Create("Block");
    block.GetTransform().SetPosition({30, -3, 0});
    LevelController::Instance().CurrentBlock = &block.AddComponent<LevelBlock>();
    hero.DeathAhead();
    FramesUntil([] { return Time::TimeScale() == 1; }, 200);
    hero.Revive();
    Frames(100);
    ASSERT_TRUE(hero.GetGameObject().ActiveSelf());
    EXPECT_NEAR(At(hero).x, 31.5f, 0.05f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

TEST_F(CharacterControllerTest, LandingOnAMonstersHeadIsALandingHeBouncesOff) {
  Launch([this] {
    CharacterController& hero = Boot();
    UntilHop(hero);
    Frames(15);
    // An orc's head under him near the top of his hop; he comes down on it.
    Block("Orc", Layer::Monster, {At(hero).x, -3 + 0.65f}, {1.2f, 1.3f});
    const int hops = Heard::jumped;
    float lowest = At(hero).y;
    FramesUntil([&] {
      lowest = std::min(lowest, At(hero).y);
      return Heard::jumped > hops;
    });
    EXPECT_EQ(Heard::jumped, hops + 1);
    EXPECT_NEAR(lowest, -3 + 1.3f, 0.06f) << "he hops off the head, not the ground";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
  });
}

TEST_F(CharacterControllerTest, DashingIntoAWallSlidesHimDownItAndATapJumpsOffIt) {
  struct Case {
    const char* name;
    int layer;
    const char* tag;
    bool slides;
  };
  const Case cases[] = {
      {"a wall", Layer::Ground, "Untagged", true},
      {"a bridge's side", Layer::Ground, "Bridge", false},
      {"a wall of another layer", Layer::Floor, "Untagged", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch([this, &c] {
      CharacterController& hero = Boot();
      UntilHop(hero);
      GameObject& wall = Block("Wall", c.layer, {At(hero).x + 2.5f, 0}, {1, 10});
      wall.SetTag(c.tag);
      Frames(18);  // near the top of the hop
      Tap(hero);
      FramesUntil([&] { return !hero.IsDashing; }, 60);
      FramesUntil([&] { return hero.Rigidbody->Velocity().y < 0; }, 120);
      Frames(10);
      // Sliding, each step starts at -0.5; falling free he would be near -5 by now.
      EXPECT_EQ(hero.Rigidbody->Velocity().y > -2, c.slides) << hero.Rigidbody->Velocity().y;
      const int hops = Heard::jumped, dashes = Heard::dashed;
      Tap(hero);
      if (c.slides) {
        EXPECT_EQ(Heard::jumped, hops + 1) << "a wall jump";
        EXPECT_EQ(Heard::dashed, dashes) << "that is no dash";
        Frames(3);
        EXPECT_GT(hero.Rigidbody->Velocity().y, 10);
      } else {
        EXPECT_EQ(Heard::dashed, dashes + 1);
      }
      EXPECT_EQ(Errors(), std::vector<std::string>{});
    });
  }
}

}  // namespace
}  // namespace korvath
