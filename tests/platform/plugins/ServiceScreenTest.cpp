/*
 * Shows a recording view through ServiceScreen and checks how posted input is split between it and
 * the game. Events wait in Input until BeginFrame, which hands pointer and key events to the shown
 * view and keeps window events from it. Only one view can be shown, and that slot is static, so
 * the fixture closes its view and resets Input after each test.
 */
#include "platform/plugins/ServiceScreen.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"

namespace korvath {
namespace {

using Kind = InputEvent::Kind;

// A view that keeps what it was given and closes on the back key.
class Recorder final : public ServiceScreen {
 public:
  void Advance(double realSeconds) override { advanced += realSeconds; }
  void Receive(const InputEvent& event) override {
    received.push_back(event.kind);
    // Closes from within event delivery, so the events behind this one in the same frame meet a
    // closed view.
    if (event.kind == Kind::KeyDown && event.key == Key::Escape) Close(*this);
  }
  double advanced = 0;
  std::vector<Kind> received;
};

class ServiceScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override {
    // Closing a view that is not shown has no effect, so this also suits tests that closed it
    // themselves.
    if (_view) ServiceScreen::Close(*_view);
    Input::Reset();
  }
  std::shared_ptr<Recorder> _view = std::make_shared<Recorder>();
};

TEST_F(ServiceScreenTest, OneViewAtATimeAndOnlyItCanCloseItself) {
  EXPECT_TRUE(ServiceScreen::Show(_view));
  auto other = std::make_shared<Recorder>();
  EXPECT_FALSE(ServiceScreen::Show(other));
  // Closing a view that was refused must leave the shown one in place.
  ServiceScreen::Close(*other);
  EXPECT_TRUE(ServiceScreen::IsShown());
  ServiceScreen::AdvanceShown(0.5);
  EXPECT_DOUBLE_EQ(_view->advanced, 0.5);
  EXPECT_DOUBLE_EQ(other->advanced, 0);
  ServiceScreen::Close(*_view);
  EXPECT_FALSE(ServiceScreen::IsShown());
}

TEST_F(ServiceScreenTest, TheViewTakesTheTouchAndTheKeysAndLetsGoOfTheGamesTouch) {
  // This touch begins before the view opens, so the game already holds it.
  Input::Post(InputEvent::Pointer(Kind::PointerDown, {10, 10}));
  Input::BeginFrame();
  ASSERT_EQ(Input::TouchCount(), 1);

  ServiceScreen::Show(_view);
  Input::Post(InputEvent::Pointer(Kind::PointerUp, {10, 10}));
  Input::Post(InputEvent::Pointer(Kind::PointerDown, {20, 20}));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Space));
  Input::BeginFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);  // let go, as when focus is lost
  EXPECT_FALSE(Input::GetKeyDown(Key::Space));
  Input::BeginFrame();
  // The second PointerDown went to the view and must not have become a touch of the game.
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(_view->received, (std::vector<Kind>{Kind::PointerUp, Kind::PointerDown, Kind::KeyDown}));
}

TEST_F(ServiceScreenTest, TheBackKeyThatClosesTheViewIsNotTheGamesButWhatFollowsIs) {
  ServiceScreen::Show(_view);
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  // The release comes after the view has closed, but its press went to the view, so the game must
  // not see it either.
  Input::Post(InputEvent::OfKey(Kind::KeyUp, Key::Escape));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Alpha1));
  Input::BeginFrame();
  EXPECT_FALSE(ServiceScreen::IsShown());
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  EXPECT_TRUE(Input::GetKeyDown(Key::Alpha1));
}

TEST_F(ServiceScreenTest, WindowEventsStillReachTheGame) {
  ServiceScreen::Show(_view);
  Input::Post(InputEvent::Of(Kind::FocusLost));
  Input::BeginFrame();
  EXPECT_TRUE(_view->received.empty());
  // Pairs the loss with a gain, so the test does not end with focus lost.
  Input::Post(InputEvent::Of(Kind::FocusGained));
  Input::BeginFrame();
}

}  // namespace
}  // namespace korvath
