#include "platform/graphics/TextAtlas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Display.h"

namespace korvath::testing {
namespace {

constexpr uint32_t kGreen = 0xff00ff00, kRed = 0xffff0000;  // premultiplied ARGB, opaque

class TextAtlasTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Display::Current()) Display::Open({"test", {320, 180}, true, true});
    ASSERT_NE(Display::Current(), nullptr);
    Display::Current()->Resize({320, 180});
    TextAtlas::Get().Clear();
  }
  void TearDown() override { TextAtlas::Get().Clear(); }

  /// The frame's colour (0xRRGGBBAA) at the middle of a 40 x 40 square drawn from a place's texture.
  static uint32_t Drawn(const TextAtlas::Place& place) {
    Display& display = *Display::Current();
    display.BeginFrame(Color::Black());
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{10, 10}, white, {place.uvMin.x, place.uvMin.y}},
                                   {{50, 10}, white, {place.uvMax.x, place.uvMin.y}},
                                   {{50, 50}, white, {place.uvMax.x, place.uvMax.y}},
                                   {{10, 50}, white, {place.uvMin.x, place.uvMax.y}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(display.Renderer(), place.texture, corners, 4, quad, 6);
    return display.ReadPixels().Pixel(30, 30);
  }
};

// A page's texture starts short, so that a screen of a few labels does not hold a whole page, and doubles as its
// shelves need; the texts placed before read the same from the taller texture, and the shorter one can still be
// drawn from until the next frame packs the pages.
TEST_F(TextAtlasTest, APageGrowsAsItsShelvesNeedAndKeepsItsTexts) {
  TextAtlas& atlas = TextAtlas::Get();
  const std::vector<uint32_t> first(200 * 20, kGreen), wide(1000 * 50, kRed);
  TextAtlas::Handle text = atlas.Add(&first, 200, 20);
  ASSERT_TRUE(atlas.Holds(text));
  ASSERT_EQ(atlas.PageCount(), 1);
  EXPECT_EQ(atlas.PageRows(0), TextAtlas::kFirstRows);
  const TextAtlas::Place before = atlas.Find(text);
  EXPECT_EQ(Drawn(before), 0x00ff00ffu);

  // A shelf each, 52 rows: after the first text's 22 rows, two fit in 128, four in 256, nine in 512.
  std::vector<TextAtlas::Handle> shelves;
  for (int i = 0; i < 10; ++i) {
    shelves.push_back(atlas.Add(&wide, 1000, 50));
    ASSERT_TRUE(atlas.Holds(shelves.back()));
    EXPECT_EQ(atlas.PageRows(0), i < 2 ? 128 : i < 4 ? 256 : i < 9 ? 512 : 1024) << "shelf " << i;
  }
  ASSERT_EQ(atlas.PageCount(), 1);

  const TextAtlas::Place after = atlas.Find(text);
  EXPECT_NE(after.texture, before.texture);
  EXPECT_FLOAT_EQ(after.uvMax.y, 21.0f / TextAtlas::kPageSize);
  EXPECT_EQ(Drawn(after), 0x00ff00ffu) << "the first text, copied to the taller texture";
  EXPECT_EQ(Drawn(atlas.Find(shelves.back())), 0xff0000ffu);
  EXPECT_EQ(Drawn(before), 0x00ff00ffu) << "the shorter texture, kept until the pages are packed";
  atlas.Compact();
  EXPECT_EQ(Drawn(atlas.Find(text)), 0x00ff00ffu);
}

}  // namespace
}  // namespace korvath::testing
