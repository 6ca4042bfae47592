/*
 * Follows the global time scale through one slow-motion request: down to 0.2, held there, and back
 * to 1 without another call. The flat 0.1 curve makes each frame's step a tenth of the whole
 * distance, so the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "round/SlowMotionController.h"

namespace korvath {
namespace {

class SlowMotionControllerTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    ContentErrors faults;
    GameObject* made = Templates::Define("test/slow", R"(<object name="SlowMotion">
  <SlowMotionController _curve="0:0.1 1:0.1" _scalingTime="0.5" _restoringTime="0.5"/>
</object>)",
                                         faults);
    ASSERT_NE(made, nullptr);
    Instantiate(*made);
    Frames(1);
  }
  void TearDown() override {
    // The time scale is global, so a case that stops half-way would slow down the next one.
    Time::SetTimeScale(1);
    Templates::Clear();
    SceneTest::TearDown();
  }
};

TEST_F(SlowMotionControllerTest, ItEasesDownToTheTargetHoldsThereAndComesBackOnItsOwn) {
  ASSERT_TRUE(SlowMotionController::Instance);
  SlowMotionController::Instance->DecreaseTimeScale(0.2f, true, 1);
  Frames(1);
  // The distance is 1 - 0.2 = 0.8, a tenth of it 0.08, and 1 - 0.08 = 0.92. Ten such steps reach
  // the target, so the next 20 frames include some at rest.
  EXPECT_NEAR(Time::TimeScale(), 0.92f, 1e-4f) << "a tenth of the way down each frame";
  Frames(20);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f) << "it stops at the target, not below";
  Frames(60);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 0.2f) << "held: one game second is five frame seconds";
  // The hold takes about 300 frames at a scale of 0.2; the 60 before and these 300 cover it and
  // the way back.
  Frames(300);
  EXPECT_FLOAT_EQ(Time::TimeScale(), 1) << "restored after the second of game time";
}

}  // namespace
}  // namespace korvath
