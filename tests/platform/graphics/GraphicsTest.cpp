/*
 * Builds small scenes, mostly from the probe squares, and checks the drawn frame by reading pixels
 * back; further cases count visibility messages, run the after-render hook and ask which font
 * sizes were prepared. The pixel cases create objects, call Draw and then compare colours, and a
 * changed renderer is drawn again before it is checked. Graphics::Get() and Camera::Rendered are
 * shared between tests, so a case that turns drawing off or adds a hook undoes that before it
 * ends.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/canvas/Label.h"
#include "platform/graphics/GraphicsFixture.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/SkyRenderer.h"
#include "platform/graphics/SpriteAtlas.h"
#include "platform/graphics/WorldText.h"

namespace korvath::testing {
namespace {

// Laid out as 0xRRGGBBAA like Image::Pixel: the low byte is alpha, so opaque black is not zero.
constexpr uint32_t kRed = 0xff0000ff, kBlue = 0x0000ffff, kBlack = 0x000000ff;

TEST_F(GraphicsTest, SmallerZIsNearerAndSortingOrderBreaksTies) {
  // Adding order works against the expected winner in both pairs: at x = 0 blue wins by its
  // smaller z, at x = 2 red wins by sorting order 1 at equal z, though the loser was added later
  // each time.
  Square("blue", {0, 0, 0});
  Square("red", {0, 0, 1});  // added later, but farther
  Square("red", {2, 0, 0}).SetSortingOrder(1);
  Square("blue", {2, 0, 0});
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({0, 0}), kBlue);
  EXPECT_EQ(PixelAt({2, 0}), kRed);
  EXPECT_EQ(PixelAt({-2, 0}), kBlack) << "the camera's background";
  EXPECT_LE(Graphics::Get().LastDrawCalls(), 2);
}

TEST_F(GraphicsTest, TintMultipliesFlipMirrorsAndGreyscaleDropsTheHue) {
  Square("white", {-2, 0, 0}).SetColor({1, 0, 0, 1});
  SpriteRenderer& halves = Square("halves", {0, 0, 0});
  halves.SetFlipX(true);
  Square("red", {2, 0, 0}).SetGreyscale(true);
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({-2, 0}), kRed);
  EXPECT_EQ(PixelAt({-0.25f, 0}), kBlue) << "flipped: the blue half is on the left";
  EXPECT_EQ(PixelAt({0.25f, 0}), kRed);
  uint32_t grey = PixelAt({2, 0});
  // Shifts by 24, 16 and 8 bring out red, green and blue; equal values mean no hue, whatever the
  // grey level.
  EXPECT_EQ(grey >> 24, (grey >> 16) & 255);
  EXPECT_EQ(grey >> 24, (grey >> 8) & 255);
}

/// Counts the visibility messages its object receives.
class VisibilityProbe : public Component {
 public:
  int visible = 0, invisible = 0;

 private:
  void OnBecameVisible() override { ++visible; }
  void OnBecameInvisible() override { ++invisible; }
};

TEST_F(GraphicsTest, VisibilityFiresOnTransitionsOnlyAndNeverInvisibleFirst) {
  SpriteRenderer& square = Square("white", {50, 0, 0});
  auto& probe = square.GetGameObject().AddComponent<VisibilityProbe>();
  Graphics::Get().SetDrawing(false);  // geometry decides, not drawing
  Frames(2);
  EXPECT_EQ(probe.invisible, 0) << "never seen, never invisible";
  square.GetTransform().SetPosition({1, 0, 0});
  Frames(3);
  EXPECT_EQ(probe.visible, 1);
  // The square spans 4.4 to 5.4 and the view ends at 2.5 * 320 / 180, about 4.44, so a strip of
  // 0.04 units keeps it visible.
  square.GetTransform().SetPosition({4.9f, 0, 0});  // partly in view: still visible
  Frames();
  EXPECT_EQ(probe.invisible, 0);
  square.GetTransform().SetPosition({50, 0, 0});
  Frames(2);
  EXPECT_EQ(probe.invisible, 1);
  square.GetTransform().SetPosition({0, 0, 0});
  Frames();
  // Coming back into view gave the second visible message; deactivating the object there has to
  // give the second invisible one.
  square.GetGameObject().SetActive(false);
  Frames();
  EXPECT_EQ(probe.visible, 2);
  EXPECT_EQ(probe.invisible, 2) << "an inactive renderer is not seen";
  Graphics::Get().SetDrawing(true);
}

TEST_F(GraphicsTest, TheAfterRenderHookFiresWithNothingDrawnAndCanCapture) {
  // The unary plus below turns the lambda into a plain function pointer, which rules out captures,
  // so results go into statics. They are reset because they would keep their values if the test
  // ran again in the same process.
  static int calls;
  static Image captured;
  calls = 0;
  captured = {};
  auto grab = +[](Camera& which) {
    ++calls;
    // Capturing inside the hook must not run the hook again: two frames have to give exactly two
    // calls.
    captured = Graphics::Get().Capture(&which, {64, 32});
  };
  Camera::Rendered.Add(grab);
  camera->SetBackgroundColor({0, 0, 1, 1});
  Graphics::Get().SetDrawing(false);
  Frames(2);
  Graphics::Get().SetDrawing(true);
  Camera::Rendered.Remove(grab);
  EXPECT_EQ(calls, 2);
  // Fatal, so that a capture that never happened ends the test before a pixel is read from an
  // empty image.
  ASSERT_EQ(captured.Width(), 64);
  EXPECT_EQ(captured.Pixel(10, 10), kBlue);
  std::vector<uint8_t> png = captured.EncodePng();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
}

TEST_F(GraphicsTest, ScreenshotWritesTheFrame) {
  Square("red", {0, 0, 0});
  Graphics::Get().Draw(false);
  std::string path = (std::filesystem::temp_directory_path() / "korvath-screenshot-test.png").string();
  ASSERT_TRUE(Display::Current()->Screenshot(path));
  Image image = Image::LoadPng(path);
  // Removed before the assertions, since a fatal one would end the test and leave the file behind.
  std::filesystem::remove(path);
  ASSERT_EQ(image.Width(), 320);
  EXPECT_EQ(image.Pixel(160, 90), kRed);
}

TEST(DisplayPixels, UnpremultiplyRoundsAndKeepsTheEnds) {
  struct Case {
    uint32_t premultiplied, straight;
  };
  // These words are 0xAARRGGBB, unlike the 0xRRGGBBAA of Image::Pixel. A colour byte c becomes c *
  // 255 / alpha: 1 * 255 / 1 is 255 in the fourth case, while 255 * 255 / 64 would be about 1016
  // in the last and is held at 255.
  for (const Case& c : {
           Case{0x00000000, 0x00000000},  // clear stays clear
           Case{0xff123456, 0xff123456},  // opaque is already straight
           Case{0x80404040, 0x80808080},  // half alpha: 64 * 255 / 128 = 127.5, rounded up
           Case{0x01010000, 0x01ff0000},  // the smallest alpha reaches full colour
           Case{0x40ff0000, 0x40ff0000},  // a colour above its alpha is held at full, not wrapped
       })
    EXPECT_EQ(Display::Unpremultiply(c.premultiplied), c.straight) << std::hex << c.premultiplied;
}

TEST_F(GraphicsTest, MeshesRepeatTheirSpriteBeyondOneTile) {
  GameObject& ground = GameObject::Create("Ground");
  auto& mesh = ground.AddComponent<MeshRenderer>();
  mesh.SetSprite(SpriteAtlas::Get().Find("probe/halves"));
  // Two units wide, one high, the sprite twice across: red, blue, red, blue from left to right.
  mesh.SetMesh({{{-1, -0.5f}, {0, 0}}, {{1, -0.5f}, {2, 0}}, {{1, 0.5f}, {2, 1}}, {{-1, 0.5f}, {0, 1}}},
               {0, 1, 2, 0, 2, 3});
  // Here u = x + 1, and its fraction is the place in the sprite: x = -0.75 gives 0.25, in the red
  // half; x = 0.25 gives 1.25, which wraps to 0.25 and is red again.
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({-0.75f, 0}), kRed);
  EXPECT_EQ(PixelAt({-0.25f, 0}), kBlue);
  EXPECT_EQ(PixelAt({0.25f, 0}), kRed);
  EXPECT_EQ(PixelAt({0.75f, 0}), kBlue);
}

TEST_F(GraphicsTest, TiledSpritesRepeatOverTheirAreaAndScroll) {
  // "halves" is red on its left half and blue on its right; tiled over 3 units around its centre.
  SpriteRenderer& strip = Square("halves", {0, 0, 0});
  strip.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  // The area runs from -1.5 to 1.5 and its first tile starts at the left edge: x = -1.25 is 0.25
  // into that tile and red, x = -0.75 is 0.75 into it and blue.
  strip.SetSize({3, 0});
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({-1.25f, 0}), kRed);
  EXPECT_EQ(PixelAt({-0.75f, 0}), kBlue);
  EXPECT_EQ(PixelAt({0.75f, 0}), kRed);
  EXPECT_EQ(PixelAt({1.25f, 0}), kBlue);
  EXPECT_EQ(PixelAt({1.75f, 0}), kBlack) << "nothing past its area";
  EXPECT_EQ(PixelAt({0, 0.75f}), kBlack) << "a height of 0 is the sprite's own";
  strip.SetTileOffset({0.5f, 0});  // half a tile: the colours trade places
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({-1.25f, 0}), kBlue);
  EXPECT_EQ(PixelAt({-0.75f, 0}), kRed);
}

TEST_F(GraphicsTest, RepeatedSpritesMeetWithoutASeamWhereverTheirEdgesCutTexels) {
  // A white tile whose edges fall inside texels at this density, repeated by a tiled sprite and by a mesh over
  // the black background: every pixel between and across the tiles stays white.
  std::string error;
  ASSERT_TRUE(SpriteAtlas::Get().LoadFamilyText("seam",
                                                R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
<g id="tile" transform="translate(50 50)"><rect x="-20.3" y="-20.3" width="40.6" height="40.6" fill="#ffffff"/></g>
</svg>)svg",
                                                error))
      << error;
  Graphics::Get().Draw(false);  // the atlas is drawn at the screen's density
  Sprite* tile = SpriteAtlas::Get().Find("seam/tile");
  ASSERT_NE(tile, nullptr);
  SpriteRenderer& strip = Square("white", {0, 1, 0});
  strip.SetSprite(tile);
  strip.SetDrawMode(SpriteRenderer::DrawMode::Tiled);
  // A tile is 40.6 / 64, about 0.63 units wide, so 4 units take a little over six. The mesh below
  // maps 6 by 1.5 tiles onto its 4 by 1 units instead.
  strip.SetSize({4, 0.5f});
  GameObject& ground = GameObject::Create("Ground");
  ground.GetTransform().SetPosition({0, -1, 0});
  auto& mesh = ground.AddComponent<MeshRenderer>();
  mesh.SetSprite(tile);
  mesh.SetMesh({{{-2, -0.5f}, {0, 0}}, {{2, -0.5f}, {6, 0}}, {{2, 0.5f}, {6, 1.5f}}, {{-2, 0.5f}, {0, 1.5f}}},
               {0, 1, 2, 0, 2, 3});
  Graphics::Get().Draw(false);
  Image image = Display::Current()->ReadPixels();
  auto column = [&](float x) { return static_cast<int>(camera->WorldToScreenPoint({x, 0}).x); };
  auto row = [&](float y) { return static_cast<int>(camera->WorldToScreenPoint({0, y}).y); };
  int seams = 0;
  // The walk stays 0.1 units inside the strips, which end at -2 and 2, so that their outer edges
  // do not count as seams.
  for (int x = column(-1.9f); x <= column(1.9f); ++x) {
    seams += image.Pixel(x, row(1)) != 0xffffffffu;   // across the tiled sprite's tiles
    seams += image.Pixel(x, row(-1)) != 0xffffffffu;  // across the mesh's tiles
  }
  // Rows grow downwards, so the higher world y gives the smaller row. A tile is 1 / 1.5 units high
  // here, which puts the joint near y = -0.83, within the rows walked.
  for (int y = row(-0.6f); y <= row(-1.4f); ++y) seams += image.Pixel(column(0.3f), y) != 0xffffffffu;  // down
  EXPECT_EQ(seams, 0);
}

TEST_F(GraphicsTest, TheSkyFollowsItsMaterial) {
  GameObject& sky = GameObject::Create("Sky");
  sky.GetTransform().SetPosition({0, 0, 100});
  auto& renderer = sky.AddComponent<SkyRenderer>();
  renderer.GetMaterial().SetColor("_BaseColor", {1, 0, 0, 1});
  renderer.GetMaterial().SetColor("_TargetColor", {0, 0, 1, 1});
  Graphics::Get().Draw(false);
  // Shifts bind before the mask, so this is the blue byte. The samples lie 0.05 units inside the
  // view's edges, hence limits and not exact colours.
  EXPECT_LT(PixelAt({0, -2.45f}) >> 8 & 0xff, 10u);
  EXPECT_GT(PixelAt({0, -2.45f}) >> 24, 240u) << "red at the bottom";
  EXPECT_GT(PixelAt({0, 2.45f}) >> 8 & 0xff, 240u) << "blue at the top";
  renderer.GetMaterial().SetFloat("_GradientOffset", 1);
  Graphics::Get().Draw(false);
  EXPECT_GT(PixelAt({0, -2.45f}) >> 8 & 0xff, 240u) << "moved up by a whole height: blue everywhere";
}

TEST_F(GraphicsTest, WorldTextIsDrawnInItsBoxAtItsObject) {
  GameObject& bubble = GameObject::Create("Bubble");
  bubble.GetTransform().SetPosition({1, 0, 0});
  auto& text = bubble.AddComponent<WorldText>();
  text.SetText("HHHH");
  text.SetBox({2, 1});
  TextStyle style = text.Style();
  style.size = 0.8f;
  text.SetStyle(style);
  Graphics::Get().Draw(false);
  Image image = Display::Current()->ReadPixels();
  auto litPixels = [&](glm::vec2 low, glm::vec2 high) {
    // World y grows upwards and rows downwards, so the top left pixel comes from low.x and high.y.
    // The right and bottom ends are exclusive in the loops.
    glm::vec2 a = camera->WorldToScreenPoint({low.x, high.y}), b = camera->WorldToScreenPoint({high.x, low.y});
    int lit = 0;
    for (int y = int(a.y); y < int(b.y); ++y)
      for (int x = int(a.x); x < int(b.x); ++x) lit += (image.Pixel(x, y) >> 24) > 128;
    return lit;
  };
  EXPECT_GT(litPixels({0, -0.5f}, {2, 0.5f}), 50) << "white letters in the box";
  EXPECT_EQ(litPixels({-3, -2}, {-0.5f, 2}), 0) << "nothing left of it";
  text.SetText("");
  Graphics::Get().Draw(false);
  EXPECT_EQ(PixelAt({1, 0}), kBlack);
}

TEST_F(GraphicsTest, AWorldTextScaledDownKeepsTheFontSizeOfItsFullSize) {
  GameObject& bubble = GameObject::Create("Bubble");
  bubble.GetTransform().SetLocalScale({0.5f, 0.5f});
  auto& text = bubble.AddComponent<WorldText>();
  text.SetText("HHHH");
  TextStyle style = text.Style();
  style.size = 0.73f;  // a size no other test lays out
  text.SetStyle(style);
  Graphics::Get().Draw(false);
  const float pixelsPerUnit = camera->GetView(glm::vec2(Display::Current()->DrawableSize())).PixelsPerUnit();
  // The copied style needs the label language as well, or it would not match the one the text was
  // prepared with.
  style.language = Label::Language();
  // The expected size uses the size class of the whole view, as if the object were not scaled. The
  // class for half the pixels per unit, which the 0.5 scale would suggest, has to stay unprepared.
  EXPECT_TRUE(TextRasterizer::IsPrepared(style, style.size * SpriteAtlas::SizeClass(pixelsPerUnit)));
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, style.size * SpriteAtlas::SizeClass(pixelsPerUnit / 2)))
      << "a growing bubble would look its fonts up again at every size class it passes";
}

}  // namespace
}  // namespace korvath::testing
