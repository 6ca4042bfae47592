/*
 * Checks the delays of CoroutinesHolder by advancing a test scene frame by frame and watching when
 * the actions run. The first tests cover delays in seconds, real seconds and frames, started on
 * the holder itself or through a RoutineHandle that can replace or stop them. The animation tests
 * load a small controller from text and measure how many frames pass until the action for a newly
 * played state runs.
 */
#include <gtest/gtest.h>

#include "core/CoroutinesHolder.h"
#include "platform/animation/AnimationLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/content/Assets.h"
#include "platform/scene/SceneFixture.h"

namespace korvath {
namespace {

using testing::SceneTest;
using CoroutinesHolderTest = SceneTest;

TEST_F(CoroutinesHolderTest, ADelayOfZeroOrLessRunsInsideTheCall) {
  int ran = 0;
  CoroutinesHolder::Instance().AfterSeconds(0, [&] { ++ran; });
  CoroutinesHolder::Instance().AfterSeconds(-1, [&] { ++ran; });
  CoroutinesHolder::Instance().AfterFrames(0, [&] { ++ran; });
  EXPECT_EQ(ran, 3);
}

TEST_F(CoroutinesHolderTest, GameTimeStretchesWithTheTimeScaleAndRealTimeDoesNot) {
  bool game = false, real = false;
  // At half speed one game second takes two real ones. With frames of 1/60 s, 63 frames are 1.05 s
  // real but 0.525 s of game time; after 123 frames game time reaches 1.025 s.
  Time::SetTimeScale(0.5f);
  CoroutinesHolder::Instance().AfterSeconds(1, [&] { game = true; });
  CoroutinesHolder::Instance().AfterRealSeconds(1, [&] { real = true; });
  Frames(63);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  Frames(60);
  EXPECT_TRUE(game);
  // The time scale is static, so it is put back for whatever runs next.
  Time::SetTimeScale(1);
}

TEST_F(CoroutinesHolderTest, FramesCountFromTheNextFrame) {
  int ran = 0;
  CoroutinesHolder::Instance().AfterFrames(2, [&] { ++ran; });
  Frames(1);
  EXPECT_EQ(ran, 0);
  Frames(1);
  EXPECT_EQ(ran, 1);
}

TEST_F(CoroutinesHolderTest, AHandleKeepsOnlyTheNewestDelay) {
  std::vector<int> ran;
  RoutineHandle handle;
  CoroutinesHolder::AfterSeconds(handle, 0.5f, [&] { ran.push_back(1); });
  // Reusing the handle drops the first delay, so only 2 is recorded although 40 frames, about 0.67
  // s, outlast both.
  CoroutinesHolder::AfterSeconds(handle, 0.5f, [&] { ran.push_back(2); });
  Frames(40);
  EXPECT_EQ(ran, (std::vector<int>{2}));

  CoroutinesHolder::NextFrame(handle, [&] { ran.push_back(3); });
  CoroutinesHolder::AfterSeconds(handle, 0.5f, nullptr);  // a null action cancels and starts nothing
  EXPECT_FALSE(handle);
  Frames(40);
  EXPECT_EQ(ran, (std::vector<int>{2}));

  CoroutinesHolder::Stop(handle);  // empty: harmless
  CoroutinesHolder::AfterSeconds(handle, 0, [&] { ran.push_back(4); });
  CoroutinesHolder::Stop(handle);  // finished: only empties it
  EXPECT_EQ(ran, (std::vector<int>{2, 4}));
}

TEST_F(CoroutinesHolderTest, DelaysOutliveTheirRequesterButNotTheHolder) {
  int ran = 0;
  {
    GameObject& requester = GameObject::Create("Requester");
    CoroutinesHolder::Instance().AfterSeconds(0.1f, [&] { ++ran; });
    // The delay belongs to the holder's object, so destroying the object that was around at the
    // request does not stop it.
    Destroy(&requester);
  }
  Frames(10);
  EXPECT_EQ(ran, 1);
  CoroutinesHolder::Instance().AfterSeconds(0.1f, [&] { ++ran; });
  // Destroying the holder's own object takes the pending delay with it, and the count stays at 1.
  Destroy(&CoroutinesHolder::Instance().GetGameObject());
  Frames(10);
  EXPECT_EQ(ran, 1);
}

// Idle is the default state and loops, while Show runs once for 0.5 s; the expected frame counts
// below are derived from that length.
constexpr const char* kWindowAnimations = R"(<animations>
<clip name="window_show" length="0.5">
  <track property="position.y"><key time="0" value="0"/><key time="0.5" value="1"/></track>
</clip>
<clip name="window_idle" length="1" loop="true">
  <track property="position.y"><key time="0" value="1"/><key time="1" value="1"/></track>
</clip>
<controller name="window">
  <state name="Idle" clip="window_idle" default="true"/>
  <state name="Show" clip="window_show"/>
</controller>
</animations>)";

class AnimationDelayTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    ASSERT_TRUE(AnimationLibrary::Get().LoadText(kWindowAnimations, "window.xml").empty());
    animator = &GameObject::Create("Window").AddComponent<Animator>();
    animator->SetController(Assets::Load<AnimatorController>("window"));
  }
  void TearDown() override {
    SceneTest::TearDown();
    AnimationLibrary::Get().Clear();
    Assets::Clear();  // loaded assets must go before the object table at exit
  }
  // Frames until the action of a delay started now has run.
  int FramesUntilDone(float percentage) {
    // Play comes before the request, so the wait has a switch to Show to pick up. The result is
    // the number of the frame in which the action ran, or -1 after 200 frames, which is far from
    // the expected counts and fails the comparison.
    bool done = false;
    animator->Play("Show");
    CoroutinesHolder::AfterNewAnimationComplete(*animator, percentage, [&] { done = true; });
    for (int frame = 1; frame <= 200; ++frame) {
      Frames(1);
      if (done) return frame;
    }
    return -1;
  }
  Animator* animator = nullptr;
};

TEST_F(AnimationDelayTest, WaitsForTheNewStatePlusTheFrameItTookToSwitch) {
  EXPECT_NEAR(FramesUntilDone(1), 32, 1);  // 0.5 s + 1/60 s, read one frame after the request
  // Half of the 0.5 s clip is 15 frames; the same two extra frames make 17.
  EXPECT_NEAR(FramesUntilDone(0.5f), 17, 1);
}

TEST_F(AnimationDelayTest, AnUnscaledAnimatorWaitsOnRealTime) {
  animator->SetUnscaledTime(true);
  // Game time stands still at scale 0, so a wait on scaled time would use up all 200 frames and
  // give -1.
  Time::SetTimeScale(0);
  EXPECT_NEAR(FramesUntilDone(1), 31, 2);
  Time::SetTimeScale(1);
}

TEST_F(AnimationDelayTest, AHandleCancelsEitherWaitAndALostAnimatorNeverCalls) {
  bool done = false;
  RoutineHandle handle;
  CoroutinesHolder::AfterNewAnimationComplete(handle, *animator, [&] { done = true; });
  // The state is read one frame after the request, so by now the wait for the clip's length is
  // running and Stop has to end that one.
  Frames(5);
  CoroutinesHolder::Stop(handle);
  Frames(60);
  EXPECT_FALSE(done);

  CoroutinesHolder::Instance().AfterNewAnimationComplete(*animator, [&] { done = true; });
  Scene::DestroyNow(animator->GetGameObject());  // gone before its state is read
  Frames(120);
  EXPECT_FALSE(done);
  // The lost animator is reported once, and the action is dropped.
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace korvath
