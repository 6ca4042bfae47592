/*
 * Checks how a label turns its text into an image: wrapping, shrinking, reading direction and
 * missing pictures. It also counts renders, to show that filling the canvas mesh reuses the image
 * until something that shapes it changes.
 */
#include "platform/canvas/Label.h"

#include <gtest/gtest.h>

#include "CanvasFixture.h"
#include "platform/canvas/CanvasMesh.h"

namespace korvath::testing {
namespace {

class LabelTest : public CanvasTest {
 protected:
  // Lays the canvas out before returning, so the label's rectangle is settled when a test asks for
  // its image.
  Label& MakeLabel(glm::vec2 size, std::string text, TextStyle style = {}) {
    RectTransform& rect = Element("Title", {0.5f, 0.5f}, {0.5f, 0.5f}, size);
    Label& label = rect.GetGameObject().AddComponent<Label>();
    label.SetStyle(style);
    label.SetText(std::move(text));
    canvas->Layout();
    return label;
  }
};

TEST_F(LabelTest, WrapsAndShrinksInItsRectangle) {
  TextStyle style;
  style.size = 40;
  Label& wrapped = MakeLabel({200, 300}, "Open the royal chest now", style);
  EXPECT_GE(wrapped.Rendered(1).lines, 2);
  // Allows half a unit over the width of 200 for rounding.
  EXPECT_LE(wrapped.Rendered(1).extent.x, 200.5f);

  style.wrap = false;
  style.shrinkToFit = true;
  Label& shrunk = MakeLabel({200, 60}, "Open the royal chest now", style);
  const TextImage& image = shrunk.Rendered(1);
  EXPECT_EQ(image.lines, 1);
  EXPECT_LT(image.size, 40);
  EXPECT_LE(image.extent.x, 200.5f);
}

TEST_F(LabelTest, DrawsAgainOnlyWhenTextSizeOrDensityChange) {
  Label& label = MakeLabel({300, 80}, "Score {0}");
  CanvasMesh mesh;
  canvas->Fill(mesh);
  canvas->Fill(mesh);
  EXPECT_EQ(label.RenderCount(), 1);
  // Neither the same text nor a new colour may cost a render.
  label.SetText("Score {0}");
  label.SetColor(Color::White());
  canvas->Fill(mesh);
  EXPECT_EQ(label.RenderCount(), 1);
  label.SetText("Score 12");
  canvas->Fill(mesh);
  EXPECT_EQ(label.RenderCount(), 2);
  label.GetGameObject().GetComponent<RectTransform>()->SetSizeDelta({400, 80});
  canvas->Fill(mesh);
  EXPECT_EQ(label.RenderCount(), 3);
  // The scale goes from 1 to 2, so the old image would be too coarse even though the rectangle
  // keeps its size in canvas units.
  Screen::SetSize({2560, 1440});  // twice the density
  canvas->Fill(mesh);
  EXPECT_EQ(label.RenderCount(), 4);
}

TEST_F(LabelTest, RightToLeftReversesDigits) {
  TextStyle style;
  style.wrap = false;
  Label& label = MakeLabel({300, 80}, "25", style);
  // A copy, since the label draws again below and its image may change.
  std::vector<uint32_t> leftToRight = label.Rendered(1).pixels;
  label.SetRightToLeft(true);
  std::vector<uint32_t> reversed = label.Rendered(1).pixels;
  label.SetRightToLeft(false);
  label.SetText("52");
  EXPECT_FALSE(reversed == leftToRight);
  // "25" shown right to left must give the same pixels as "52" shown left to right.
  EXPECT_TRUE(reversed == label.Rendered(1).pixels);
}

TEST_F(LabelTest, AnUnnamedPictureIsAnError) {
  Label& label = MakeLabel({300, 80}, "10 <sprite name=\"Nowhere\">");
  // Called for its effect alone: the missing picture is noticed while the text is rendered.
  label.Rendered(1);
  EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace korvath::testing
