/*
 * Checks that fonts are looked up ahead of use, a single size at the end of each frame, and that a
 * frame which laid out text is skipped. Labels are found even when hidden, and their sizes are
 * multiplied by the canvas scale.
 */
#include "platform/canvas/FontWarmup.h"

#include <gtest/gtest.h>

#include "platform/canvas/CanvasFixture.h"
#include "platform/canvas/Label.h"
#include "platform/text/TextRasterizer.h"

namespace korvath::testing {
namespace {

using FontWarmupTest = CanvasTest;

TextStyle Styled(float size, bool shrink = false) {
  TextStyle style;
  style.size = size;
  style.shrinkToFit = shrink;
  // Takes the language in use by labels, so that the style asked about matches theirs.
  style.language = Label::Language();
  return style;
}

TEST_F(FontWarmupTest, LooksUpAHiddenLabelsFontsAtItsCanvasScaleOneSizeAFrameInFramesWithoutText) {
  Screen::SetSize({2560, 1440});  // the canvas at twice its reference size
  // Sizes that no other test lays out.
  for (const float size : {21.125f, 23.375f}) {
    RectTransform& rect = Element("Title", {0, 0}, {0, 0}, {200, 50});
    rect.GetGameObject().AddComponent<Label>().SetStyle(Styled(size));
    rect.GetGameObject().SetActive(false);
  }
  // Adds two booleans, giving how many of the sizes are ready. They are doubled by the canvas
  // scale: 21.125 becomes 42.25 and 23.375 becomes 46.75.
  const auto prepared = [] {
    return TextRasterizer::IsPrepared(Styled(42.25f), 42.25f) + TextRasterizer::IsPrepared(Styled(46.75f), 46.75f);
  };
  // Clears any layout recorded earlier, which would make the first frame count as busy.
  TextRasterizer::TakeLaidOut();
  FontWarmup warmup;
  warmup.EndOfFrame();
  EXPECT_EQ(prepared(), 1);
  TextRasterizer::Measure({"Busy", Styled(30), {100, 40}, 1, {}});
  warmup.EndOfFrame();
  EXPECT_EQ(prepared(), 1) << "a frame that laid a text out spends no more on fonts";
  warmup.EndOfFrame();
  EXPECT_EQ(prepared(), 2);
}

TEST_F(FontWarmupTest, AShrinkingLabelGetsItsMeasuringSizeAndItsOwn) {
  RectTransform& rect = Element("Title", {0, 0}, {0, 0}, {200, 50});
  rect.GetGameObject().AddComponent<Label>().SetStyle(Styled(27.625f, true));
  TextRasterizer::TakeLaidOut();
  FontWarmup warmup;
  // One frame for each of the two sizes.
  warmup.EndOfFrame();
  warmup.EndOfFrame();
  EXPECT_TRUE(TextRasterizer::IsPrepared(Styled(27.625f), 27.625f));
  EXPECT_TRUE(TextRasterizer::IsPrepared(Styled(27.625f), TextRasterizer::kMeasuringSize));
}

}  // namespace
}  // namespace korvath::testing
