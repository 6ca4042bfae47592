/*
 * Draws canvases through the display with the real art and reads the pixels back. The fixture
 * provides a display of fixed size and a freshly loaded atlas, and its helpers turn the base
 * fixture's elements into pictures and labels. The tests then draw a frame, convert canvas points
 * to pixels and check colours, and compare the number of draw calls with what grouping by texture
 * and material should leave. Two of the frames are also saved as PNG files for viewing.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CanvasFixture.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/CanvasMaterial.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/Mask.h"
#include "platform/content/Assets.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/SpriteAtlas.h"

namespace korvath::testing {
namespace {

/// The interface drawn through the display with the real art, for a person to look at and for a few pixels.
class CanvasDrawTest : public CanvasTest {
 protected:
  void SetUp() override {
    CanvasTest::SetUp();
    // The display is opened by the first test that needs it and kept for the later ones, so its
    // size is set again each time. The screen takes the drawable size, which can differ from the
    // window size on dense displays.
    if (!Display::Current()) Display::Open({"test", {720, 1280}, true, true});
    ASSERT_NE(Display::Current(), nullptr);
    Display::Current()->Resize({720, 1280});
    Screen::SetSize(Display::Current()->DrawableSize());
    SpriteAtlas::Get().Clear();
    Assets::Clear();
    std::string error;
    ASSERT_TRUE(SpriteAtlas::Get().LoadFamily("ui", std::string(KORVATH_CONTENT_DIR) + "/art/ui.svg", error)) << error;
  }
  void TearDown() override {
    // The canvas goes first, since its images point to sprites that the atlas is about to drop.
    CanvasTest::TearDown();
    SpriteAtlas::Get().Clear();
    Assets::Clear();
  }
  Sprite* UiSprite(const char* name) { return SpriteAtlas::Get().Find(std::string("ui/") + name); }
  CanvasImage& Picture(RectTransform& rect, const char* sprite) {
    auto& image = rect.GetGameObject().AddComponent<CanvasImage>();
    image.SetSprite(UiSprite(sprite));
    return image;
  }
  Label& Text(RectTransform& rect, std::string text, float size) {
    auto& label = rect.GetGameObject().AddComponent<Label>();
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.outlineWidth = 3;
    style.shrinkToFit = true;
    label.SetStyle(style);
    label.SetText(std::move(text));
    return label;
  }
};

TEST_F(CanvasDrawTest, AWindowDrawsWithSlicesFillsTextAndPictures) {
  // Registers the sprite under the name that the caption's sprite tag uses. The table is shared by
  // all labels, so the entry is taken out at the end of the test, before the atlas lets go of the
  // sprite.
  Label::SetPicture("Coins", UiSprite("coin"));
  RectTransform& shade = Element("Shade", {0, 0}, {1, 1}, {0, 0});
  shade.GetGameObject().AddComponent<CanvasImage>().SetColor({0.1f, 0.1f, 0.2f, 1});
  RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 700});
  CanvasImage& body = Picture(panel, "panel");
  body.SetType(ImageType::Sliced);
  body.SetBorder({40, 40, 40, 40});
  RectTransform& title = Element("Title", {0.5f, 1}, {0.5f, 1}, {300, 60}, {0, 0}, &panel.GetGameObject());
  Text(title, "Привет 25", 40);

  RectTransform& bar = Element("Bar", {0.5f, 1}, {0.5f, 1}, {400, 28}, {0, -140}, &panel.GetGameObject());
  CanvasImage& track = Picture(bar, "progress_frame");
  track.SetType(ImageType::Sliced);
  track.SetBorder({14, 14, 14, 14});
  // Stretched over its parent, the element's size is a difference: 400 - 6 = 394 wide and 28 - 6 =
  // 22 high. The pixel checks further down count on these numbers.
  RectTransform& fill = Element("Fill", {0, 0}, {1, 1}, {-6, -6}, {}, &bar.GetGameObject());
  CanvasImage& fillImage = Picture(fill, "progress_fill");
  fillImage.SetType(ImageType::Filled);
  fillImage.SetFillAmount(0.6f);

  RectTransform& ring = Element("Ring", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 40}, &panel.GetGameObject());
  Picture(ring, "dash_ring_base");
  RectTransform& arc = Element("Arc", {0, 0}, {1, 1}, {0, 0}, {}, &ring.GetGameObject());
  CanvasImage& arcImage = Picture(arc, "dash_ring_fill");
  arcImage.SetType(ImageType::Filled);
  arcImage.SetFillMethod(FillMethod::Radial360);
  // Seven tenths of a full turn, an arc of 252 degrees.
  arcImage.SetFillAmount(0.7f);

  RectTransform& button = Element("Play", {0.5f, 0}, {0.5f, 0}, {300, 80}, {0, 60}, &panel.GetGameObject());
  CanvasImage& face = Picture(button, "button_green");
  face.SetType(ImageType::Sliced);
  face.SetBorder({24, 20, 24, 26});
  RectTransform& caption = Element("Caption", {0, 0}, {1, 1}, {-30, -20}, {0, 4}, &button.GetGameObject());
  Text(caption, "Play 25 <sprite name=\"Coins\">", 36);

  // A list cut by its mask: the third row lies half outside.
  RectTransform& list = Element("List", {0.5f, 0}, {0.5f, 0}, {400, 150}, {0, 170}, &panel.GetGameObject());
  list.GetGameObject().AddComponent<Mask>();
  for (int i = 0; i < 3; ++i) {
    // The positions go -30, -95, -160, which leaves gaps of 5 between rows 60 high. The list is
    // 150 high, so its lower edge cuts through the last row.
    RectTransform& row = Element("Row", {0, 1}, {1, 1}, {0, 60}, {0, -30.0f - 65 * i}, &list.GetGameObject());
    CanvasImage& card = Picture(row, "card");
    card.SetType(ImageType::Sliced);
    card.SetBorder({16, 16, 16, 20});
  }

  Graphics::Get().Draw(false);
  Image frame = Display::Current()->ReadPixels();
  std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "korvath-canvas.png";
  ASSERT_TRUE(frame.SavePng(path.string()));
  std::printf("canvas drawn to %s\n", path.c_str());

  // Reads the drawn frame at a point given in canvas units; the conversion takes care of scale and
  // of the direction of y.
  auto at = [&](glm::vec2 canvasPoint) {
    glm::vec2 pixel = canvas->CanvasToScreen(canvasPoint);
    return frame.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  // Pixels are packed with red in the top byte and green in the next. Green has to lead by more
  // than 40, so grey or white does not count.
  auto green = [](uint32_t rgba) { return ((rgba >> 16) & 0xff) > ((rgba >> 24) & 0xff) + 40; };
  canvas->Layout();
  // The bar is 394 by 22, so 11 is the middle of its height. At 0.6 it is filled up to about 236:
  // the point 40 from the left is inside, and the one 40 from the right, at 354, is beyond it.
  EXPECT_TRUE(green(at(fill.CanvasRect().min + glm::vec2(40, 11))))
      << std::hex << at(fill.CanvasRect().min + glm::vec2(40, 11));
  EXPECT_FALSE(green(at(fill.CanvasRect().max - glm::vec2(40, 11))));  // past the fill amount
  Label::SetPicture("Coins", nullptr);
}

// A window's rows of icon and caption, drawn in the elements' order, would switch between the art's page and the
// text page at every element; the shared text page and grouping what does not overlap send them in a few calls.
TEST_F(CanvasDrawTest, AWindowsLabelsAndPicturesShareCalls) {
  RectTransform& panel = Element("Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {560, 700});
  CanvasImage& body = Picture(panel, "panel");
  body.SetType(ImageType::Sliced);
  body.SetBorder({40, 40, 40, 40});
  std::vector<Label*> captions;
  for (int i = 0; i < 6; ++i) {
    RectTransform& row = Element("Row", {0.5f, 1}, {0.5f, 1}, {480, 90}, {0, -80.0f - 100 * i}, &panel.GetGameObject());
    RectTransform& icon = Element("Icon", {0, 0.5f}, {0, 0.5f}, {70, 70}, {45, 0}, &row.GetGameObject());
    Picture(icon, "coin");
    RectTransform& caption = Element("Caption", {0, 0}, {1, 1}, {-100, -10}, {50, 0}, &row.GetGameObject());
    captions.push_back(&Text(caption, "Row " + std::to_string(i + 1), 36));
    RectTransform& badge = Element("Badge", {1, 0.5f}, {1, 0.5f}, {60, 60}, {-40, 0}, &row.GetGameObject());
    Picture(badge, "button_green");
  }
  // A mesh filled apart from the drawing, to count what the plain order of the elements would
  // cost.
  CanvasMesh mesh;
  canvas->Fill(mesh);
  int inOrder = 0;
  // Counts runs of equal texture. The panel and the first coin make one, then each of the six rows
  // adds its caption and the art that follows: 1 + 6 * 2 = 13. The test for the first item also
  // keeps the look back from going below zero.
  for (size_t i = 0; i < mesh.Items().size(); ++i)
    inOrder += i == 0 || mesh.Items()[i].texture != mesh.Items()[i - 1].texture;
  EXPECT_GE(inOrder, 13) << "the panel, then art and text in turn along the rows";
  int calls = Graphics::Get().Draw(false);
  EXPECT_EQ(calls, 2) << "the art's page, then the text page";
  // Each caption shows over the panel: its box changes when the texts are taken away.
  Image withText = Display::Current()->ReadPixels();
  // The first frame is already read, so the two images differ by the texts alone.
  for (Label* label : captions) label->SetText("");
  Graphics::Get().Draw(false);
  Image without = Display::Current()->ReadPixels();
  canvas->Layout();
  for (Label* label : captions) {
    Rect box = label->GetGameObject().GetComponent<RectTransform>()->CanvasRect();
    glm::vec2 a = canvas->CanvasToScreen(box.min), b = canvas->CanvasToScreen(box.max);
    int changed = 0;
    // The screen's y may run against the canvas's, so the lower and upper bounds are sorted first.
    // A comparison adds 1 for each pixel that changed.
    for (int y = int(std::min(a.y, b.y)); y < int(std::max(a.y, b.y)); ++y)
      for (int x = int(a.x); x < int(b.x); ++x) changed += withText.Pixel(x, y) != without.Pixel(x, y);
    EXPECT_GT(changed, 100) << "a caption's ink";
  }
}

// Locked items are shown grey: the hue goes, the shape and its shading stay, and grey images next to each other
// share one draw call just as plain ones do.
TEST_F(CanvasDrawTest, TheGreyMaterialDropsTheHueAndGreyNeighboursShareADrawCall) {
  // The four pictures use one sprite, so the material is the only thing that can split them into
  // two calls.
  const CanvasMaterial plain(CanvasShader::Default), grey(CanvasShader::Grayscale);
  CanvasImage* images[4];
  for (int i = 0; i < 4; ++i) {
    // Centres 160 apart with pictures 150 wide leave gaps of 10, so overlap plays no part in the
    // grouping.
    RectTransform& rect = Element("Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {150, 150}, {-240.0f + 160 * i, 0});
    images[i] = &Picture(rect, "button_green");
    images[i]->SetMaterial(i < 3 ? grey : plain);
  }
  EXPECT_TRUE(images[0]->Greyscale());
  EXPECT_FALSE(images[3]->Greyscale());
  int calls = Graphics::Get().Draw(false);
  Image frame = Display::Current()->ReadPixels();
  std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "korvath-canvas-grey.png";
  ASSERT_TRUE(frame.SavePng(path.string()));
  // Brings the rectangles up to date before the centres are taken from them.
  canvas->Layout();
  auto centre = [&](int i) {
    glm::vec2 pixel =
        canvas->CanvasToScreen(images[i]->GetGameObject().GetComponent<RectTransform>()->CanvasRect().Center());
    return frame.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  };
  auto channel = [](uint32_t rgba, int shift) { return static_cast<int>((rgba >> shift) & 0xff); };
  for (int i = 0; i < 3; ++i) {
    uint32_t pixel = centre(i);
    // Equal red, green and blue mean grey; a difference of 1 is allowed for rounding.
    EXPECT_NEAR(channel(pixel, 24), channel(pixel, 16), 1) << std::hex << pixel;
    EXPECT_NEAR(channel(pixel, 16), channel(pixel, 8), 1) << std::hex << pixel;
    EXPECT_GT(channel(pixel, 16), 40) << "grey, not blacked out";
  }
  // The control: the same sprite without the grey material still has its hue, so the grey above
  // does not come from the art.
  EXPECT_GT(channel(centre(3), 16), channel(centre(3), 24) + 40) << "the plain one stays green";
  // The three grey images in one call, the plain one in another.
  EXPECT_EQ(calls, 2);

  // Back to the plain look.
  images[0]->SetMaterial(plain);
  EXPECT_FALSE(images[0]->Greyscale());
}

}  // namespace
}  // namespace korvath::testing
