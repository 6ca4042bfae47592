#include <gtest/gtest.h>

#include "core/CoroutinesHolder.h"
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
  Time::SetTimeScale(0.5f);
  CoroutinesHolder::Instance().AfterSeconds(1, [&] { game = true; });
  CoroutinesHolder::Instance().AfterRealSeconds(1, [&] { real = true; });
  Frames(63);
  EXPECT_TRUE(real);
  EXPECT_FALSE(game);
  Frames(60);
  EXPECT_TRUE(game);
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
    Destroy(&requester);
  }
  Frames(10);
  EXPECT_EQ(ran, 1);
  CoroutinesHolder::Instance().AfterSeconds(0.1f, [&] { ++ran; });
  Destroy(&CoroutinesHolder::Instance().GetGameObject());
  Frames(10);
  EXPECT_EQ(ran, 1);
}

}  // namespace
}  // namespace korvath
