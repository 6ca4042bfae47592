#include <gtest/gtest.h>

#include "core/StoreFixture.h"
#include "level/volcano/Boiler.h"
#include "level/volcano/LavaDrop.h"
#include "level/volcano/LavaMonster.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {
namespace {

// The cave's authored hazards on their own, in a child process each: drops, pools and bodies are scene-wide.
class VolcanoHazardsTest : public StoreFixture {
 protected:
  static GameObject& Place(const char* name, glm::vec3 at) {
    Physics2D::ResetSettings();
    ContentErrors faults;
    GameObject* made = Templates::Find(name, faults);
    EXPECT_NE(made, nullptr) << name;
    return Instantiate(*made, at);
  }
  static void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) FrameLoop::RunFrame(1.0 / 60);
  }
  static int Drops(const GameObject& boiler, bool activeOnly) {
    int count = 0;
    const Transform& holder = boiler.GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
      const GameObject& child = holder.Child(i).GetGameObject();
      if (child.GetComponent<LavaDrop>() && (!activeOnly || child.ActiveSelf())) ++count;
    }
    return count;
  }
};

// The authored spout pours three drops 0.45 s apart, rests 1.8 s, and never makes more than ten drop objects.
TEST_F(VolcanoHazardsTest, ABoilerPoursBurstsAndRecyclesTenDrops) {
  Launch([] {
    GameObject& boiler = Place("volcano/boiler", {0, 5, 0});
    Seconds(0.3);
    EXPECT_EQ(Drops(boiler, false), 0) << "the first drop waits one drop delay";
    Seconds(1.2);
    EXPECT_EQ(Drops(boiler, false), 3) << "a burst of three";
    Seconds(1.2);
    EXPECT_EQ(Drops(boiler, false), 3) << "then a pause";
    Seconds(0.6);
    EXPECT_EQ(Drops(boiler, false), 4) << "and the next burst, 1.8 s after the last drop";
    Seconds(30);
    EXPECT_EQ(Drops(boiler, false), Boiler::DropSlots) << "drops are reused, never more than the slots";
  });
}

// A drop recycled twice within its birth must not keep the 0 it holds itself at while it swells: its authored
// gravity comes back after 70 % of the birth, and it falls.
TEST_F(VolcanoHazardsTest, ADropRecycledTwiceQuicklyStillFallsWithItsAuthoredGravity) {
  Launch([] {
    GameObject& made = Place("volcano/lava_drop", {0, 5, 0});
    LavaDrop& drop = *made.GetComponent<LavaDrop>();
    Rigidbody2D& body = *made.GetComponent<Rigidbody2D>();
    const float authored = body.GravityScale();
    ASSERT_GT(authored, 0);
    Seconds(0.05);
    EXPECT_EQ(body.GravityScale(), 0) << "weightless while it swells";
    drop.ReturnToStart();
    made.SetActive(true);
    Seconds(0.05);
    drop.ReturnToStart();
    made.SetActive(true);
    Seconds(0.6);
    EXPECT_EQ(body.GravityScale(), authored);
    const float y = made.GetTransform().Position().y;
    Seconds(0.3);
    EXPECT_LT(made.GetTransform().Position().y, y) << "and it falls";
  });
}

// A lava creature rests until its start delay is over, leaps, falls back below its start and rests again;
// coming back with its block restarts the delay.
TEST_F(VolcanoHazardsTest, ALavaCreatureLeapsAfterItsDelayAndRestsWhereItStarted) {
  Launch([] {
    GameObject& made = Place("volcano/lava_monster", {0, -2, 0});
    Rigidbody2D& body = *made.GetComponent<Rigidbody2D>();
    Seconds(0.4);
    EXPECT_FLOAT_EQ(made.GetTransform().Position().y, -2) << "still resting within its 0.6 s delay";
    Seconds(0.5);
    EXPECT_GT(made.GetTransform().Position().y, -1) << "leaping";
    EXPECT_FALSE(body.IsKinematic());
    Seconds(2);
    EXPECT_FLOAT_EQ(made.GetTransform().Position().y, -2) << "back at rest";
    EXPECT_TRUE(body.IsKinematic());
    made.SetActive(false);
    made.SetActive(true);
    Seconds(0.4);
    EXPECT_FLOAT_EQ(made.GetTransform().Position().y, -2) << "the delay runs again";
  });
}

// A drifting rock moves by its clip, and starts again from where it was laid whenever its block comes back.
TEST_F(VolcanoHazardsTest, ADriftingRockStartsAgainWhereItWasLaid) {
  Launch([] {
    GameObject& island = Place("volcano/drifting_island", {10, 2, 0});
    Transform& drift = *island.GetTransform().Find("Drift");
    const glm::vec3 laid = drift.LocalPosition();
    Seconds(0.8);
    EXPECT_GT(drift.LocalPosition().x, laid.x + 0.2f) << "it drifts";
    island.SetActive(false);
    island.SetActive(true);
    EXPECT_NEAR(drift.LocalPosition().x, laid.x, 1e-4) << "back where it was laid";
  });
}

}  // namespace
}  // namespace korvath
