#include "desktop/RewardedVideoPlaceholder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvath {
namespace {

using Kind = InputEvent::Kind;

class RewardedVideoPlaceholderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(ServiceScreen::Show(_video)); }
  // Both tests end with the screen already closed, so closing it again has to be harmless.
  void TearDown() override { ServiceScreen::Close(*_video); }

  std::vector<std::string> _answers;
  std::shared_ptr<RewardedVideoPlaceholder> _video =
      std::make_shared<RewardedVideoPlaceholder>([this](const std::string& answer) { _answers.push_back(answer); });
};

TEST_F(RewardedVideoPlaceholderTest, RunsItsRealSecondsThenAnswersWatchedOnceAndCloses) {
  EXPECT_EQ(_video->SecondsLeft(), 3);
  ServiceScreen::AdvanceShown(2.5);
  // Half a second remains, and the count is rounded up to 1, so it does not show 0 while the video
  // still runs.
  EXPECT_EQ(_video->SecondsLeft(), 1);
  EXPECT_TRUE(_answers.empty());
  ServiceScreen::AdvanceShown(0.5);
  EXPECT_EQ(_answers, std::vector<std::string>{"2"});
  EXPECT_FALSE(ServiceScreen::IsShown());
  // Calls the object directly, since a closed screen gets nothing from ServiceScreen; late time or
  // keys must not produce a second answer.
  _video->Advance(10);
  _video->Receive(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  EXPECT_EQ(_answers.size(), 1u);
}

TEST_F(RewardedVideoPlaceholderTest, TheBackKeySkipsWithoutRewardAndTouchesAreSwallowed) {
  ServiceScreen::ReceiveShown(InputEvent::Pointer(Kind::PointerDown, {5, 5}));
  ServiceScreen::ReceiveShown(InputEvent::Pointer(Kind::PointerUp, {5, 5}));
  ServiceScreen::ReceiveShown(InputEvent::OfKey(Kind::KeyDown, Key::Space));
  // A tap and the space key neither skip the video nor answer it.
  EXPECT_TRUE(_answers.empty());
  ServiceScreen::ReceiveShown(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  EXPECT_EQ(_answers, std::vector<std::string>{"1"});
  EXPECT_FALSE(ServiceScreen::IsShown());
  _video->Advance(5);
  EXPECT_EQ(_answers.size(), 1u);
}

}  // namespace
}  // namespace korvath
