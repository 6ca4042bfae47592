#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/AnimationLibrary.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/scene/SceneFixture.h"
#include "round/InputManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/DisplayableComponent.h"
#include "ui/TimeoutLabel.h"

namespace korvath::testing {
namespace {

// Windows built the way the game's are: a displayable with the interface's appear and disappear clips, and its
// entry on the back-key stack.
class InterfaceKitTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
  }
  void TearDown() override {
    Templates::Clear();
    SceneTest::TearDown();
  }

  /// A shown window whose back-key action notes its name and hides it with its animation (the root, as the
  /// round director's, only notes it).
  DisplayableComponent& Window(const std::string& name, bool hides = true) {
    ContentErrors faults;
    GameObject* made = Templates::Define("test/" + name, "<object name=\"" + name + R"(" active="false">
  <Animator controller="ui/displayable" unscaledTime="true"/>
  <BackButtonHandler/>
  <DisplayableComponent _showHideAnimator="."/>
</object>)",
                                         faults);
    EXPECT_TRUE(faults.All().empty());
    auto& window = *Instantiate(*made).GetComponent<DisplayableComponent>();
    window.GetGameObject().GetComponent<BackButtonHandler>()->SetCloseMethod([this, &window, name, hides] {
      closed.push_back(name);
      if (hides) window.Hide(false);
    });
    window.Show();
    Frames(1);
    return window;
  }
  static void Back() {
    InputManager::EscapeButtonPressed.Invoke();
    Frames(1);
  }
  static std::string Top() {
    const auto& handlers = BackButtonHandler::EnabledHandlers();
    return handlers.empty() ? "-" : handlers.back()->GetGameObject().Name();
  }

  std::vector<std::string> closed;
};

TEST_F(InterfaceKitTest, TheBackKeyClosesTheLastWindowOpenedThenTheOneBeneathThenReachesTheRoot) {
  Window("Root", false);
  Window("A");
  Window("B");
  EXPECT_EQ(Top(), "B");
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"B"})) << "one press closes one window";
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"B", "A"}));
  Back();
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"B", "A", "Root", "Root"})) << "the last handler stays listed";
  EXPECT_EQ(Top(), "Root");
}

TEST_F(InterfaceKitTest, AWindowStillAnimatingOutIsOffTheStackAndShowingItAgainListsItOnce) {
  Window("Root", false);
  DisplayableComponent& a = Window("A");
  DisplayableComponent& b = Window("B");
  b.Hide(false);
  Frames(1);
  ASSERT_TRUE(b.GetGameObject().ActiveSelf()) << "its disappear clip still plays";
  EXPECT_EQ(Top(), "A") << "a closing window no longer takes the back key";
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(a.IsHidePending());

  // Shown again before its clip ended: its object never left the scene, yet it is on top once more, listed once.
  b.Show();
  EXPECT_EQ(Top(), "B");
  EXPECT_EQ(BackButtonHandler::EnabledHandlers().size(), 2u) << "Root and B: A is closing";
  Frames(30);
  EXPECT_TRUE(b.GetGameObject().ActiveSelf()) << "a show during the disappear clip keeps the window";
  EXPECT_FALSE(a.GetGameObject().ActiveSelf()) << "A has finished closing";
  Back();
  Frames(30);
  EXPECT_FALSE(b.GetGameObject().ActiveSelf());
  EXPECT_EQ(Top(), "Root");
}

TEST_F(InterfaceKitTest, AWindowShownAgainWhileClosingTakesOnePressAboveOneOpenedMeanwhile) {
  Window("Root", false);
  DisplayableComponent& a = Window("A");
  a.Hide(false);
  Frames(1);
  Window("B");
  a.Show();  // back on top while its disappear clip still played, B beneath it
  EXPECT_EQ(Top(), "A");
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"A"})) << "one press closes one window";
  EXPECT_EQ(Top(), "B");
  Back();
  EXPECT_EQ(closed, (std::vector<std::string>{"A", "B"}));
}

TEST_F(InterfaceKitTest, ASecondHideLetsTheRunningClipEndAndAnImmediateOneCutsItShort) {
  DisplayableComponent& window = Window("A");
  window.Hide(false);
  Frames(5);
  window.Hide(false);
  EXPECT_TRUE(window.IsHidePending());
  Frames(30);
  EXPECT_FALSE(window.GetGameObject().ActiveSelf()) << "hidden once the first clip has run";

  window.Show();
  window.Show();
  EXPECT_FALSE(window.IsHidePending());
  window.Hide(false);
  window.Hide(true);
  EXPECT_FALSE(window.GetGameObject().ActiveSelf());
  EXPECT_FALSE(window.IsHidePending()) << "the pending step is cancelled";
}

TEST(TimeoutLabelTest, ACountdownShowsWholeHoursAndStopsAtZero) {
  const std::string format = "{0:D2} : {1:D2} : {2:D2}";
  const struct {
    int64_t seconds;
    const char* shown;
  } cases[] = {
      {26 * 3600 + 3 * 60 + 4, "26 : 03 : 04"},  // a day and more reads as hours
      {59, "00 : 00 : 59"},
      {0, "00 : 00 : 00"},
      {-1, "00 : 00 : 00"},  // a moment gone by never shows negative parts
      {-3725, "00 : 00 : 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(TimeoutLabel::FormatRemaining(format, c.seconds), c.shown) << c.seconds;
}

}  // namespace
}  // namespace korvath::testing
