/*
 * Checks scrolling and the slider by moving a pointer over them and reading back positions. The
 * fixture puts 1000 high content, hung from its top edge, in a 300 x 400 view, which leaves 600 to
 * scroll. Most tests run whole frames because gliding and adjusting to a new screen size go on
 * without input; the slider test needs only the input step. A normalized position of 1 is the top
 * and 0 the bottom.
 */
#include "platform/canvas/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "CanvasFixture.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Slider.h"

namespace korvath::testing {
namespace {

class ScrollViewTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    view = &Element("View", {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 400});
    // Gives the view something for the pointer to hit, so a drag can start on it.
    view->GetGameObject().AddComponent<CanvasImage>();
    content = &Element("Content", {0, 1}, {1, 1}, {0, 1000}, {}, &view->GetGameObject());
    // With the pivot at the top, a change of height moves only the bottom edge.
    content->SetPivot({0.5f, 1});
    scroll = &view->GetGameObject().AddComponent<ScrollView>();
    scroll->SetContent(content);
  }
  /// A frame of the whole loop with this frame's input.
  void Frame(std::optional<InputEvent> event = std::nullopt) {
    if (event) Input::Post(*event);
    Frames(1);
  }
  static InputEvent Pointer(InputEvent::Kind kind, glm::vec2 at) { return InputEvent::Pointer(kind, at); }

  RectTransform* view = nullptr;
  RectTransform* content = nullptr;
  ScrollView* scroll = nullptr;
};

TEST_F(ScrollViewTest, StartsAtTheTopAndMovesToAnyPosition) {
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().y, 1);
  scroll->SetNormalizedPosition({0, 0});
  canvas->Layout();
  // At the bottom end the two lower edges meet, which is the content moved up by the full 600.
  EXPECT_NEAR(content->CanvasRect().min.y, view->CanvasRect().min.y, 1e-3f);
  scroll->SetNormalizedPosition({0, 0.5f});
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0.5f, 1e-4f);
  scroll->SetNormalizedPosition({0, 7});  // held at the end
  EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
}

TEST_F(ScrollViewTest, ATurnOfTheScreenKeepsTheShownEndInViewAndLeavesNoViewUncovered) {
  // A view as tall as the screen but for margins, which grows when the screen turns to portrait.
  RectTransform& tall = Element("Tall", {0.5f, 0}, {0.5f, 1}, {300, -200});
  tall.GetGameObject().AddComponent<CanvasImage>();
  RectTransform& list = Element("List", {0, 1}, {1, 1}, {0, 1500}, {}, &tall.GetGameObject());
  list.SetPivot({0.5f, 1});
  auto& tallScroll = tall.GetGameObject().AddComponent<ScrollView>();
  tallScroll.SetContent(&list);
  Frames(1);
  tallScroll.SetNormalizedPosition({0, 0});  // the bottom end shown, as a screen that centres on its last row
  Frames(1);
  // Lays out first, so the comparison uses the current screen size.
  const auto bottomsMeet = [&] {
    canvas->Layout();
    return std::abs(list.CanvasRect().min.y - tall.CanvasRect().min.y) < 1e-2f;
  };
  // Has to hold before the screen turns, or the checks in the loop would say nothing about the
  // turn.
  ASSERT_TRUE(bottomsMeet());
  for (glm::ivec2 size : {glm::ivec2(720, 1280), glm::ivec2(1280, 720), glm::ivec2(720, 1280)}) {
    Screen::SetSize(size);
    Frames(1);
    EXPECT_TRUE(bottomsMeet()) << size.x << "x" << size.y;
  }
  // Content that fits the view stays where it was laid, at the top.
  scroll->SetNormalizedPosition({0, 1});
  content->SetSizeDelta({0, 100});
  // The loop ended in portrait, so this is one more turn, now with content of 100 in a view of
  // 400.
  Screen::SetSize({1280, 720});
  Frames(1);
  canvas->Layout();
  EXPECT_NEAR(content->CanvasRect().max.y, view->CanvasRect().max.y, 1e-2f);
}

TEST_F(ScrollViewTest, AFlingGlidesOnSlowsAndStopsAtTheEnd) {
  glm::vec2 at = ScreenCenter(*view);
  Frame(Pointer(InputEvent::Kind::PointerDown, at));
  // Drag the content up by 120 (screen y is down) over six frames.
  for (int i = 1; i <= 6; ++i) Frame(Pointer(InputEvent::Kind::PointerMove, at - glm::vec2(0, 20 * i)));
  float released = content->CanvasRect().max.y;
  // The content follows the pointer one to one, with nothing lost at the start of the drag.
  EXPECT_NEAR(released - view->CanvasRect().max.y, 120, 1e-3f);
  Frame(Pointer(InputEvent::Kind::PointerUp, at - glm::vec2(0, 120)));

  // Movement in each frame after the release, so the speed can be compared over time.
  std::vector<float> steps;
  float last = content->CanvasRect().max.y;
  for (int i = 0; i < 30; ++i) {
    Frame();
    float now = content->CanvasRect().max.y;
    steps.push_back(now - last);
    last = now;
  }
  EXPECT_GT(steps.front(), 0);            // it glides on, upward
  EXPECT_LT(steps[20], steps.front());    // and slows down
  for (int i = 0; i < 600; ++i) Frame();  // ten seconds
  EXPECT_EQ(scroll->Velocity(), glm::vec2(0, 0));
  float position = scroll->NormalizedPosition().y;
  // The glide may reach the end of the content but not pass it, and must not have carried it back
  // to the top.
  EXPECT_GE(position, 0);
  EXPECT_LT(position, 1);
}

TEST_F(ScrollViewTest, ADragStartedOnAButtonScrollsAndDoesNotClick) {
  // Covered in CanvasInput: the press is let go once the scroll view takes the drag.
  RectTransform& row = Element("Row", {0, 1}, {1, 1}, {0, 100}, {0, -50}, &content->GetGameObject());
  row.GetGameObject().AddComponent<CanvasImage>();
  // Both a component and a click handler, so without the scroll view a press and release on the
  // row would count as a click.
  struct Clicks : public Component, public PointerClickHandler {
    int count = 0;
    void OnPointerClick() override { ++count; }
  };
  auto& clicks = row.GetGameObject().AddComponent<Clicks>();
  glm::vec2 at = ScreenCenter(row);
  Frame(Pointer(InputEvent::Kind::PointerDown, at));
  // The drag goes up by 45 in all, less than the 50 from the row's centre to its edge. The pointer
  // never leaves the row, so the missing click is due to the drag and not to a release elsewhere.
  for (int i = 1; i <= 3; ++i) Frame(Pointer(InputEvent::Kind::PointerMove, at - glm::vec2(0, 15 * i)));
  Frame(Pointer(InputEvent::Kind::PointerUp, at - glm::vec2(0, 45)));
  EXPECT_EQ(clicks.count, 0);
  EXPECT_LT(scroll->NormalizedPosition().y, 1);
}

TEST_F(ScrollViewTest, ContentThatFitsTheViewStaysAtItsTopUnderADragAndAMove) {
  // At 300 high the content is shorter than the view's 400, so there is nothing to scroll and both
  // ends mean the same place.
  content->SetSizeDelta({0, 300});
  Frames(1);
  // Compares the top edges after a fresh layout, allowing for rounding.
  const auto atTop = [&] {
    canvas->Layout();
    return std::abs(content->CanvasRect().max.y - view->CanvasRect().max.y) < 1e-2f;
  };
  ASSERT_TRUE(atTop());
  glm::vec2 at = ScreenCenter(*view);
  Frame(Pointer(InputEvent::Kind::PointerDown, at));
  for (int i = 1; i <= 6; ++i) Frame(Pointer(InputEvent::Kind::PointerMove, at - glm::vec2(0, 20 * i)));
  Frame(Pointer(InputEvent::Kind::PointerUp, at - glm::vec2(0, 120)));
  // Gives any glide left over from the release time to show.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_TRUE(atTop()) << "dragged";
  scroll->SetNormalizedPosition({0, 0});
  EXPECT_TRUE(atTop()) << "moved to the bottom end";
}

TEST_F(CanvasTest, ASliderFollowsThePointer) {
  RectTransform& bar = Element("Volume", {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
  bar.GetGameObject().AddComponent<CanvasImage>();
  RectTransform& fill = Element("Fill", {0, 0}, {1, 1}, {0, 0}, {}, &bar.GetGameObject());
  auto& slider = bar.GetGameObject().AddComponent<Slider>();
  slider.SetFill(&fill);
  // Outside the slider's range, so a value that was never reported cannot be mistaken for a real
  // one.
  float heard = -1;
  struct Listener {
    float* heard;
    void SliderOnValueChanged(float value) { *heard = value; }
  } listener{&heard};
  slider.ValueChanged.Add(&listener, &Listener::SliderOnValueChanged);
  glm::vec2 center = ScreenCenter(bar);
  // The bar is 400 wide, so 100 left of its centre is 100 from its left end: 100 / 400 = 0.25. The
  // fill shows the value through its right anchor.
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, center - glm::vec2(100, 0)));
  Step();
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(fill.AnchorMax().x, 0.25f);
  // Far beyond the right end, where the value is held at 1 while the drag goes on.
  Input::Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, center + glm::vec2(500, 0)));
  Step();
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  EXPECT_FLOAT_EQ(heard, 1);
  // The listener is a local, so it must be detached before the test returns.
  slider.ValueChanged.Remove(&listener, &Listener::SliderOnValueChanged);
}

}  // namespace
}  // namespace korvath::testing
