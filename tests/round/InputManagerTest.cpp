/*
 * Posts raw pointer and key events to Input, runs frames so that an InputManager can turn them
 * into its static events, and compares the journal those events leave behind. The journal is one
 * ordered list of strings, so a single comparison catches a missing, repeated or misplaced report.
 * The handlers are attached in SetUp and must come off in TearDown, as the events do not belong to
 * the scene.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/SceneFixture.h"
#include "round/InputManager.h"

namespace korvath {
namespace {

class InputManagerTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Input::Reset();
    GameObject::Create("Input").AddComponent<InputManager>();
    InputManager::TouchStarted.Add(&OnStarted);
    InputManager::TouchFinished.Add(&OnFinished);
    InputManager::EscapeButtonPressed.Add(&OnEscape);
    // The journal is static and would otherwise still hold the previous case's entries.
    journal.clear();
  }
  void TearDown() override {
    InputManager::TouchStarted.Remove(&OnStarted);
    InputManager::TouchFinished.Remove(&OnFinished);
    InputManager::EscapeButtonPressed.Remove(&OnEscape);
    Input::Reset();
    SceneTest::TearDown();
  }
  static void OnStarted(const std::vector<GameObject*>& hits) {
    // An empty hit list means that the touch landed on no object; the scene here has no controls,
    // so the case expects the play field.
    journal.push_back(hits.empty() ? "started on the play field" : "started on a control");
  }
  static void OnFinished() { journal.emplace_back("finished"); }
  static void OnEscape() { journal.emplace_back("back"); }
  static void Post(InputEvent::Kind kind) { Input::Post(InputEvent::Pointer(kind, {640, 360})); }

  static inline std::vector<std::string> journal;
};

TEST_F(InputManagerTest, ATouchIsReportedOnceWhenItBeginsAndOnceWhenItEnds) {
  Post(InputEvent::Kind::PointerDown);
  Frames(1);
  Post(InputEvent::Kind::PointerMove);
  Frames(3);  // held and moved: nothing more
  Post(InputEvent::Kind::PointerUp);
  Frames(2);
  EXPECT_EQ(journal, (std::vector<std::string>{"started on the play field", "finished"}));
}

TEST_F(InputManagerTest, TheBackKeyIsReportedWithNoTouchOnTheScreen) {
  Input::Post(InputEvent::OfKey(InputEvent::Kind::KeyDown, Key::Escape));
  // The key stays down for two frames, so a report per held frame would show up twice.
  Frames(2);
  Input::Post(InputEvent::OfKey(InputEvent::Kind::KeyUp, Key::Escape));
  Frames(1);
  EXPECT_EQ(journal, std::vector<std::string>{"back"}) << "once, in the frame it went down";
}

}  // namespace
}  // namespace korvath
