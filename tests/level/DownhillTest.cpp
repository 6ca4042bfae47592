#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Layers.h"
#include "core/StoreFixture.h"
#include "core/settings/GameSettings.h"
#include "desktop/RecordingStandIn.h"
#include "enemies/MountainOrk.h"
#include "level/UnlockableSpawn.h"
#include "level/downhill/IceBrick.h"
#include "level/downhill/IceBuilding.h"
#include "level/downhill/IceObstacle.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"
#include "progression/tutorial/IceObstacleTutorialTracker.h"
#include "round/CharacterController.h"
#include "round/EnergyBar.h"
#include "round/EnergyIcon.h"
#include "round/Frames.h"
#include "round/GameController.h"
#include "round/TestRound.h"

namespace korvath {
namespace {

// Downhill's pieces with the real hero and the authored templates, one launch each in a child process on a fresh
// store. The round director slides at a steady 20 at most; the ground, when there is one, is frictionless at
// y = -3, and the hero slides.
class DownhillTest : public StoreFixture {
 protected:
  static CharacterController& Boot(bool ground = true) {
    Physics2D::ResetSettings();
    RecordingStandIn::Install();
    GameSettings::SetGameSessionsAmount(5);
    ContentErrors faults;
    GameObject* round = DefineTestRound(faults, "", R"(_downhillSpeedPoinsCurve="0:20")");
    EXPECT_TRUE(faults.All().empty());
    if (ground) {
      GameObject& snow = GameObject::Create("Snow");
      snow.SetLayer(Layer::Ground);
      auto& edge = snow.AddComponent<EdgeCollider2D>();
      edge.SetPoints({{-50, -3}, {400, -3}});
      edge.SetFriction(0);
    }
    Instantiate(*round);
    Frames(2);
    CharacterController* hero = GameController::PlayerCharacter();
    EXPECT_NE(hero, nullptr);
    GameController::isGameStarted = true;
    hero->Sliding = true;
    return *hero;
  }
  static GameObject& Place(const char* name, glm::vec3 at) {
    ContentErrors faults;
    GameObject* made = Templates::Find(name, faults);
    EXPECT_NE(made, nullptr) << name;
    return Instantiate(*made, at);
  }
  static void Tap(CharacterController& hero) {
    hero.OnTouchStarted({});
    hero.OnTouchFinished();
  }
  /// Slides the hero at `speed` until `done` or `limit` frames; a tap when he is `tapAt` units short of `x`.
  template <class Done>
  static void Slide(CharacterController& hero, float speed, Done done, float x = 0, float tapAt = -1, int limit = 240) {
    bool tapped = false;
    for (int frame = 0; frame < limit && !done(); ++frame) {
      if (!hero.IsDashing) hero.Rigidbody->SetVelocity({speed, hero.Rigidbody->Velocity().y});
      if (!tapped && tapAt > 0 && x - hero.Rigidbody->Position().x < tapAt) {
        Tap(hero);
        tapped = true;
      }
      Frames(1);
    }
  }
};

// Into a block of ice: a dash breaks it and gives the dashes back; sliding in fast without one kills, and slowly
// it only stops him.
TEST_F(DownhillTest, ADashBreaksTheIceWhichKillsAFastSliderWithoutOne) {
  struct Case {
    const char* name;
    float speed;
    bool dash;
    bool broken;
    bool dead;
  };
  const Case cases[] = {
      {"a dash into it", 12, true, true, false},
      {"sliding in fast", 18, false, false, true},
      {"sliding in slowly", 8, false, false, false},
  };
  for (const Case& c : cases) {
    Launch([c] {
      CharacterController& hero = Boot();
      const float x = hero.Rigidbody->Position().x + 8;
      auto& ice = *Place("downhill/ice_obstacle", {x, -3, 0}).GetComponent<IceObstacle>();
      Slide(
          hero, c.speed, [&] { return hero.IsDead || ice.IsDestroyed() || hero.Rigidbody->Position().x > x; }, x,
          c.dash ? 2.6f : -1);
      Frames(10);
      EXPECT_EQ(ice.IsDestroyed(), c.broken) << c.name;
      EXPECT_EQ(hero.IsDead, c.dead) << c.name;
      if (c.broken) {
        EXPECT_EQ(hero.SlidingDashesLeft(), 5) << "breaking the ice gives the dashes back";
      }
    });
  }
}

// A brick that breaks brings down its own row and every row above it, brick after brick; the rows below stay,
// and a tower under ten bricks never slows the world.
TEST_F(DownhillTest, ABrokenBrickBringsDownItsRowAndTheRowsAboveOnly) {
  Launch([] {
    Boot();
    GameObject& tower = Place("downhill/ice_tower", {10, -3, 0});
    auto& building = *tower.GetComponent<IceBuilding>();
    std::vector<IceBrick*> bricks;
    for (int i = 0; i < 7; ++i)
      bricks.push_back(tower.GetTransform().Find("B" + std::to_string(i))->GetGameObject().GetComponent<IceBrick>());
    bricks[2]->Blow(0);
    building.BrickDestroyed(*bricks[2]);
    EXPECT_TRUE(building.Broken);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(bricks[static_cast<size_t>(i)]->IsDestroyed(), i >= 2) << "brick " << i;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      ASSERT_EQ(Time::TimeScale(), 1) << "seven bricks never slow the world";
    }
  });
}

// A dead mountain orc tumbling onto the hero harms him no more; a live one landing on him kills him.
TEST_F(DownhillTest, OnlyALiveMountainOrcCrushesTheHero) {
  for (const bool dead : {false, true}) {
    Launch([dead] {
      CharacterController& hero = Boot();
      const glm::vec2 at = hero.Rigidbody->Position();
      auto& orc = *Place("enemies/mountain_orc", {at.x, at.y + 2.5f, 0}).GetComponent<MountainOrk>();
      Frames(1);
      if (dead) orc.TowerDeath();  // the one death that keeps its collider solid
      for (int frame = 0; frame < 90 && !hero.IsDead; ++frame) {
        hero.Rigidbody->SetVelocity({0, hero.Rigidbody->Velocity().y});
        Frames(1);
      }
      EXPECT_EQ(hero.IsDead, !dead) << (dead ? "a dead orc" : "a live orc");
    });
  }
}

// Whatever broke on a block's last visit is whole again when the block comes back.
TEST_F(DownhillTest, ABlockComesBackWithItsIceWhole) {
  Launch([] {
    Boot();
    GameObject& block = Place("blocks/downhill/first_ice", {0, 20, 0});
    Frames(1);
    auto* spawn = block.GetTransform().Find("Ice0")->GetGameObject().GetComponent<UnlockableSpawn>();
    ASSERT_TRUE(spawn && spawn->SpawnObject);
    IceObstacle* first = spawn->SpawnObject->GetComponent<IceObstacle>();
    ASSERT_NE(first, nullptr);
    first->SetIsDestroyed(true);
    block.SetActive(false);
    block.SetActive(true);
    Frames(1);
    IceObstacle* again = spawn->SpawnObject ? spawn->SpawnObject->GetComponent<IceObstacle>() : nullptr;
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, first);
    EXPECT_FALSE(again->IsDestroyed());
  });
}

// In the air the hero has five dashes; the bar spends a cell on each and refuses the sixth, which does not come.
TEST_F(DownhillTest, FiveAirDashesAndTheSixthIsRefused) {
  Launch([] {
    ContentErrors faults;
    Templates::Define("test/cell",
                      R"(<object name="Cell"><Animator controller="downhill/energy_cell"/><EnergyIcon/></object>)",
                      faults);
    GameObject* bar = Templates::Define("test/bar", R"(<object name="Bar">
  <EnergyBar _energyIconPref="test/cell" _maxEnergy="5"/>
</object>)",
                                        faults);
    ASSERT_TRUE(faults.All().empty());
    CharacterController& hero = Boot(false);
    Instantiate(*bar);
    ASSERT_TRUE(EnergyBar::Instance);
    ASSERT_EQ(EnergyBar::Instance->Icons().size(), 5u);
    const auto cell = [](size_t i) { return EnergyBar::Instance->Icons()[i]->GetComponent<Animator>(); };
    for (int dash = 1; dash <= 5; ++dash) {
      Tap(hero);
      Frames(2);
      EXPECT_TRUE(hero.IsDashing) << "dash " << dash;
      EXPECT_EQ(hero.SlidingDashesLeft(), 5 - dash);
      Frames(20);
    }
    EXPECT_TRUE(cell(0)->IsInState("Wasted"));
    Tap(hero);
    Frames(2);
    EXPECT_FALSE(hero.IsDashing) << "the sixth is refused";
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(cell(i)->IsInState("Unavailable")) << "cell " << i;
  });
}

// The ice lesson's sensor slows the world as the hero nears the ice, to a standstill at half its range, and says
// when he is within the range; once he is past the ice the time comes back and it says he passed.
TEST_F(DownhillTest, TheIceLessonSlowsTheWorldNearTheIceAndGivesTheTimeBack) {
  Launch([] {
    static int reached = 0, passed = 0;
    IceObstacleTutorialTracker::CriticalRangeReached.Add(+[] { ++reached; });
    IceObstacleTutorialTracker::ObstacleDefeated.Add(+[](bool broken) { passed += broken ? 0 : 1; });
    CharacterController& hero = Boot();
    hero.Rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    Place("tutorial/ice_tracker", hero.GetTransform().Position()).GetTransform().SetParent(&hero.GetTransform(), true);
    const glm::vec2 at = hero.Rigidbody->Position();
    Place("downhill/ice_obstacle", {at.x + 6, at.y, 0});
    const auto standAt = [&](float distance) {
      hero.Rigidbody->SetPosition({at.x + 6 - distance, at.y});
      Frames(2);
    };
    struct Step {
      float distance;
      float scale;
      int reached;
    };
    // The range is 4: full speed from 6 on, a standstill from 2 on, the call at 4.
    for (const Step step : {Step{6, 1, 0}, Step{4.8f, 0.7f, 0}, Step{4, 0.5f, 1}, Step{2, 0, 1}, Step{1, 0, 1}}) {
      standAt(step.distance);
      EXPECT_NEAR(Time::TimeScale(), step.scale, 0.02f) << "at " << step.distance;
      EXPECT_EQ(reached, step.reached) << "at " << step.distance;
    }
    standAt(-1);
    EXPECT_EQ(Time::TimeScale(), 1) << "past the ice the time is his again";
    EXPECT_EQ(passed, 1);
  });
}

// Told to dash at the ice with no dash left, the hero stays put in a stopped world: the sensor drops the ice as
// passed, which gives the time back and calls the hint again for the next block.
TEST_F(DownhillTest, TheIceLessonGivesTheTimeBackWhenTheCalledDashIsRefused) {
  Launch([] {
    static int passed = 0;
    IceObstacleTutorialTracker::ObstacleDefeated.Add(+[](bool broken) { passed += broken ? 0 : 1; });
    CharacterController& hero = Boot(false);
    hero.Rigidbody->SetBodyType(RigidbodyType2D::Kinematic);
    for (int dash = 0; dash < 5; ++dash) {
      hero.Dash();
      Frames(20);
    }
    ASSERT_EQ(hero.SlidingDashesLeft(), 0);
    auto& tracker =
        *Place("tutorial/ice_tracker", hero.GetTransform().Position()).GetComponent<IceObstacleTutorialTracker>();
    tracker.GetTransform().SetParent(&hero.GetTransform(), true);
    const glm::vec2 at = hero.Rigidbody->Position();
    Place("downhill/ice_obstacle", {at.x + 6, at.y, 0});
    for (const float distance : {4.5f, 1.0f}) {
      hero.Rigidbody->SetPosition({at.x + 6 - distance, at.y});
      Frames(2);
    }
    ASSERT_TRUE(tracker.IsTracking());
    ASSERT_EQ(Time::TimeScale(), 0);
    hero.Dash();
    tracker.DashRequested();
    EXPECT_FALSE(hero.IsDashing);
    EXPECT_FALSE(tracker.IsTracking());
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(passed, 1);
    Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1) << "the dropped ice slows nothing any more";
  });
}

}  // namespace
}  // namespace korvath
