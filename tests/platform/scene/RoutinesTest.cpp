/*
 * Checks when routines run for each kind of wait, and what happens when they are stopped, lose
 * their owner or throw. Tests start routines that count or note their runs, step frames of 1/60 s
 * through the fixture, and compare the frame or the order in which the actions ran.
 */
#include "platform/scene/SceneFixture.h"

namespace korvath::testing {
namespace {

class RoutinesTest : public SceneTest {
 protected:
  void TearDown() override {
    // The time scale is global state, so it is put back to keep one test from slowing the next.
    Time::SetTimeScale(1);
    SceneTest::TearDown();
  }
  int runs = 0;
  std::function<void()> Count() {
    return [this] { ++runs; };
  }
};

TEST_F(RoutinesTest, NoDelayRunsInsideTheCall) {
  // Zero and negative waits count as no delay: the action has run and the handle is finished when
  // Start returns.
  for (Wait wait : {Wait::Seconds(0), Wait::Seconds(-1), Wait::RealSeconds(0), Wait::Frames(0)}) {
    RoutineHandle handle = Routines::Start(wait, Count());
    EXPECT_FALSE(handle.Running());
  }
  EXPECT_EQ(runs, 4);
}

TEST_F(RoutinesTest, GameSecondsStretchWithTheTimeScaleAndRealSecondsDoNot) {
  Time::SetTimeScale(0.5f);
  int game = 0, real = 0;
  Routines::Start(Wait::Seconds(1), [&] { game = static_cast<int>(Time::FrameCount()); });
  Routines::Start(Wait::RealSeconds(1), [&] { real = static_cast<int>(Time::FrameCount()); });
  // Real time needs 60 frames for 1 s. At scale 0.5 a frame adds 1/120 s of game time, so the
  // other wait needs 120; 130 covers both.
  Frames(130);
  EXPECT_EQ(real, 60);
  EXPECT_EQ(game, 120);
}

TEST_F(RoutinesTest, NothingElapsesInGameTimeAtScaleZero) {
  Time::SetTimeScale(0);
  Routines::Start(Wait::Seconds(0.1f), Count());
  Routines::Start(Wait::Frames(2), Count());
  Frames(60);
  EXPECT_EQ(runs, 1);  // the frames went on
  Time::SetTimeScale(1);
  // 0.1 s is 6 frames of 1/60 s. The 60 frames at scale 0 added nothing towards it.
  Frames(6);
  EXPECT_EQ(runs, 2);
}

TEST_F(RoutinesTest, FramesEndOfFrameAndThePhysicsStepComeInTheirPlace) {
  std::vector<std::string> order;
  Routines::Start(Wait::Frames(2), [&] { order.push_back("frame " + std::to_string(Time::FrameCount())); });
  Routines::Start(Wait::EndOfFrame(), [&] { order.push_back("end " + std::to_string(Time::FrameCount())); });
  Routines::Start(Wait::FixedStep(), [&] { order.push_back(Time::InFixedStep() ? "step" : "outside a step"); });
  Frames(3);
  // Frame 1 (1/60 s) has no physics step yet; frame 2 reaches 0.02 s.
  EXPECT_EQ(order, (std::vector<std::string>{"end 1", "frame 2", "step"}));
}

TEST_F(RoutinesTest, ABoundRoutineIsDroppedWithItsOwnerAndAFreeOneIsNot) {
  GameObject& owner = GameObject::Create("Owner");
  Routines::Start(owner, Wait::Seconds(0.1f), Count());
  Routines::Start(Wait::Seconds(0.1f), Count());
  Destroy(owner);
  // The owner goes at the end of the first frame, well before the 0.1 s wait ends at frame 6, so
  // the one run is the free routine's.
  Frames(10);
  EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, AStoppedHandleCancelsAndAStaleOneIsHarmless) {
  RoutineHandle handle = Routines::Start(Wait::Frames(1), Count());
  // A copied handle refers to the same routine, so stopping either one ends it for both.
  RoutineHandle copy = handle;
  handle.Stop();
  EXPECT_FALSE(copy.Running());
  RoutineHandle other = Routines::Start(Wait::Frames(1), Count());  // may reuse the slot
  // Even if the new routine took the old slot, the stale copy must not stop it.
  copy.Stop();
  EXPECT_TRUE(other.Running());
  Frames(2);
  EXPECT_EQ(runs, 1);
}

TEST_F(RoutinesTest, AThrowingActionIsLoggedAndTheOthersRun) {
  Routines::Start(Wait::Frames(1), [] { throw std::runtime_error("broken"); });
  Routines::Start(Wait::Frames(1), Count());
  Frames();
  EXPECT_EQ(runs, 1);
  // Taking the error out also keeps TearDown from failing on it.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(RoutinesTest, AConditionIsCheckedEachFrame) {
  bool ready = false;
  Routines::Start(Wait::Until([&] { return ready; }), Count());
  Frames(3);
  EXPECT_EQ(runs, 0);
  ready = true;
  Frames();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace korvath::testing
