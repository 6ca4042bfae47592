// The windows' room on a wide screen: under the counters' band, the panel centred with its ribbon and its close
// button, smaller when too tall, at the clips' scale times the fit; a tall screen leaves the panel alone.
#include <gtest/gtest.h>

#include <string>

#include "platform/animation/AnimationLibrary.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/Content.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFixture.h"
#include "ui/PanelFit.h"
#include "ui/Window.h"

namespace korvath::testing {
namespace {

class PanelFitTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AnimationLibrary::Get().Clear();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    Screen::SetSize({1280, 720});
    canvasObject = &GameObject::Create("UI");
    canvas = &canvasObject->AddComponent<Canvas>();
  }
  void TearDown() override {
    Templates::Clear();
    Screen::SetSize({1280, 720});
    SceneTest::TearDown();
  }

  // A window of the game's kit with a panel of that height (a stretched one, `sizeDelta` -60, when 0) and, when
  // asked, its close button hanging under the bottom edge as the quests window's does.
  Window& Make(float height, bool closeBelow) {
    const std::string panel = height > 0
                                  ? "<RectTransform sizeDelta=\"600 " + std::to_string(height) + "\"/>"
                                  : R"(<RectTransform anchorMin="0.5 0" anchorMax="0.5 1" sizeDelta="600 -60"/>)";
    const std::string close = closeBelow ? R"(<object name="Close">
    <RectTransform anchorMin="0.5 0" anchorMax="0.5 0" anchoredPosition="0 -20"/></object>)"
                                         : "";
    ContentErrors faults;
    GameObject* made = Templates::Define("test/window" + std::to_string(++made_),
                                         R"(<object name="Window" from="ui/window">
  <Window _closeButton="./Panel/Close" _windowAnimator="."/>
  <object name="Panel">)" + panel + close + R"(</object>
</object>)",
                                         faults);
    EXPECT_TRUE(made && faults.All().empty()) << (faults.All().empty() ? "" : faults.All().front().Text());
    GameObject& window = Instantiate(*made, std::nullopt, &canvasObject->GetTransform(), false);
    return *window.GetComponent<Window>();
  }
  static RectTransform& Part(Window& window, const char* path) {
    return *window.GetTransform().Find(path)->GetGameObject().GetComponent<RectTransform>();
  }
  // Lowest and highest canvas y of the panel, its ribbon and its close button, as drawn.
  std::pair<float, float> Extent(Window& window) {
    canvas->Layout();
    float low = 1e9f, high = -1e9f;
    for (const char* path : {"Panel", "Panel/Ribbon", "Panel/Close"}) {
      const Rect drawn = Part(window, path).CanvasRect();
      low = std::min(low, drawn.min.y);
      high = std::max(high, drawn.max.y);
    }
    return {low, high};
  }

  GameObject* canvasObject = nullptr;
  Canvas* canvas = nullptr;
  int made_ = 0;
};

TEST_F(PanelFitTest, OnAWideScreenATallWindowFillsTheRoomUnderTheCountersAtTheClipsScaleTimesTheFit) {
  Window& window = Make(600, true);
  window.Show();
  Frames(2);
  canvas->Layout();  // as a frame drawn or a touch does
  const float opening = Part(window, "Panel").GetTransform().LocalScale().x;
  Frames(60);
  canvas->Layout();
  const float fit = window.GetComponent<PanelFit>()->Fit();
  // 600 of panel, 32 of ribbon above and 64 of close button below, in the 616 between the margin and the band.
  EXPECT_NEAR(fit, 616.0f / 696.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Part(window, "Panel").GetTransform().LocalScale().x, fit) << "the open clip's 1, fitted";
  EXPECT_LT(opening, 0.8f * fit) << "the opening pop plays on, fitted";
  const auto [low, high] = Extent(window);
  EXPECT_NEAR(low, 8, 0.5f);
  EXPECT_NEAR(high, 720 - 96, 0.5f);
  EXPECT_NEAR(Part(window, "Panel").CanvasRect().Center().x, 640, 0.01f) << "still in the middle across";

  // Turned, the tall screen has room: the panel stands where it was drawn, in the middle, full size.
  Screen::SetSize({720, 1280});
  Frames(1);
  canvas->Layout();
  EXPECT_FLOAT_EQ(Part(window, "Panel").GetTransform().LocalScale().x, 1);
  EXPECT_FLOAT_EQ(Part(window, "Panel").CanvasRect().Center().y, 640);
  // And back on a wider screen still, fitted again at once: the layout reads the screen of now.
  Screen::SetSize({2400, 1080});
  const auto [wideLow, wideHigh] = Extent(window);
  EXPECT_NEAR(wideLow, 8, 0.5f);
  EXPECT_NEAR(wideHigh, 720 - 96, 0.5f);
}

TEST_F(PanelFitTest, AWindowThatFitsStaysFullSizeInTheMiddleOfTheRoomAndAStretchedOneBringsItsTopUnderTheBand) {
  Window& small = Make(400, false);
  small.Show();
  Frames(60);
  auto [low, high] = Extent(small);
  EXPECT_FLOAT_EQ(Part(small, "Panel").GetTransform().LocalScale().x, 1);
  EXPECT_NEAR((low + high) / 2, (8 + 624) / 2.0f, 0.5f);
  small.Hide(true);

  Window& stretched = Make(0, false);
  stretched.Show();
  Frames(60);
  std::tie(low, high) = Extent(stretched);
  EXPECT_FLOAT_EQ(Part(stretched, "Panel").GetTransform().LocalScale().x, 1);
  const Rect panel = Part(stretched, "Panel").CanvasRect();
  EXPECT_NEAR(panel.min.y, 30, 0.5f) << "its foot where it was";
  EXPECT_NEAR(panel.max.y, 624 - 30, 0.5f) << "its top under the band, with its own gap";
  EXPECT_LE(high, 624 + 2.5f) << "its ribbon reaches no further into the band's gap than it did over the screen's edge";
}

}  // namespace
}  // namespace korvath::testing
