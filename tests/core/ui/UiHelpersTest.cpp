/*
 * Checks two small interface components on objects built from XML templates: a button that swaps
 * its picture as it toggles, and a label that shows the frame rate. Frames are stepped by the
 * fixture, so the expected rates can be worked out exactly.
 */
#include <gtest/gtest.h>

#include "core/ui/FPSMonitor.h"
#include "core/ui/ToggleButton.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ContentErrors.h"
#include "platform/content/Templates.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/Sprite.h"

namespace korvath {
namespace {

class UiHelpersTest : public testing::GraphicsTest {
 protected:
  void TearDown() override {
    // Make defines its templates through static calls, so they are cleared here and do not carry
    // over into the next test.
    Templates::Clear();
    GraphicsTest::TearDown();
  }
  GameObject& Make(std::string_view name, std::string_view xml) {
    ContentErrors faults;
    GameObject* made = Templates::Define(name, xml, faults);
    EXPECT_NE(made, nullptr);
    return Instantiate(*made);
  }
};

TEST_F(UiHelpersTest, AToggleButtonFlipsItsPictureAndStateOnEveryClick) {
  GameObject& object = Make("toggle", R"(<object name="Sound">
  <CanvasImage sprite="probe/red"/>
  <ToggleButton _normal="probe/white" _pressed="probe/blue"/>
</object>)");
  ToggleButton& toggle = *object.GetComponent<ToggleButton>();
  CanvasImage& image = *object.GetComponent<CanvasImage>();
  EXPECT_EQ(image.GetSprite()->Name(), "probe/red") << "the authored picture until the first click";
  toggle.OnPointerClick();
  EXPECT_TRUE(toggle.State().Value());
  EXPECT_EQ(image.GetSprite()->Name(), "probe/blue");
  // The second click shows the _normal picture, not the red one the image was authored with, which
  // does not return.
  toggle.OnPointerClick();
  EXPECT_FALSE(toggle.State().Value());
  EXPECT_EQ(image.GetSprite()->Name(), "probe/white");
}

TEST_F(UiHelpersTest, TheFrameRateLabelChangesFourTimesASecond) {
  GameObject& object = Make("fps", R"(<object name="Fps">
  <Label/>
  <FPSMonitor _fpsText="."/>
</object>)");
  Label& label = *object.GetComponent<Label>();
  Frames(15);  // exactly 0.25 s: not more than a quarter yet
  EXPECT_EQ(label.Text(), "");
  Frames(1);
  // The sixteenth frame brings the time to about 0.267 s, past the quarter: 16 / 0.267 gives 60.
  EXPECT_EQ(label.Text(), "60 fps");
  Time::SetTimeScale(0.5f);
  Frames(29);  // the first slowed quarter, which counts no frame twice but keeps the earlier excess time
  // About 0.017 s was left over, and 29 frames at half speed add 0.242 s. That makes 0.258 s, and
  // 29 / 0.258 gives 112.
  EXPECT_EQ(label.Text(), "112 fps") << "slowed game time measures a higher rate";
  // The time scale is global, so it is put back for the tests that follow.
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace korvath
