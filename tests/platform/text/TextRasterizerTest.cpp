/*
 * Checks the layout and drawing of text through measurements and whole images. Request packs text,
 * box and style; Measure answers with the size, the lines and the places of pictures, and Render
 * also with pixels. Several tests compare two results with each other instead of with fixed
 * numbers. Fonts prepared for a size stay prepared from one call to the next, so the tests of that
 * use sizes that the others leave alone.
 */
#include "platform/text/TextRasterizer.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/text/FontFamilies.h"

namespace korvath {
namespace {

TextRequest Request(std::string text, glm::vec2 box, TextStyle style = {}) {
  TextRequest request;
  request.text = std::move(text);
  request.box = box;
  request.style = style;
  return request;
}

TEST(TextRasterizerTest, EveryLanguageHasItsFonts) {
  EXPECT_TRUE(FontFamilies::WarnAboutMissing().empty());
  // rfind from position 0 can match only at the start, so the Japanese list must begin with this
  // family.
  EXPECT_EQ(FontFamilies::ListFor(SystemLanguage::Japanese).rfind("M PLUS 2,", 0), 0u);
  EXPECT_EQ(FontFamilies::ListFor(SystemLanguage::Russian).find("M PLUS"), std::string::npos);
}

TEST(TextRasterizerTest, WrapsAtTheBoxWidth) {
  TextStyle style;
  style.size = 30;
  // The wide box shows that the text fits on one line at this size, so the wrap in the second box
  // comes from its width alone.
  TextImage one = TextRasterizer::Measure(Request("Collect the crowns", {1000, 200}, style));
  TextImage wrapped = TextRasterizer::Measure(Request("Collect the crowns", {150, 200}, style));
  EXPECT_EQ(one.lines, 1);
  EXPECT_GE(wrapped.lines, 2);
  // Half a pixel of slack allows for rounding in the layout.
  EXPECT_LE(wrapped.extent.x, 150.5f);
  style.wrap = false;
  TextImage running = TextRasterizer::Measure(Request("Collect the crowns", {150, 200}, style));
  EXPECT_EQ(running.lines, 1);
  // With wrapping off the box no longer limits the line, so the measured width runs past 150.
  EXPECT_GT(running.extent.x, 150);
}

// Each font size a text is laid out at costs a lookup of its fonts: a shrinking text measures at one size only.
TEST(TextRasterizerTest, ShrinkingLaysOutAtTheSizeItEndsAtAlone) {
  TextStyle style;
  style.size = 61.3f;  // sizes no other test lays out
  style.shrinkToFit = true;
  style.minSize = 10.1f;
  TextImage shrunk = TextRasterizer::Measure(Request("A rather long title here", {300, 60}, style));
  ASSERT_LT(shrunk.size, 61.3f);
  // The remainder is 0 only for a multiple of 0.5. Neither 61.3 nor 10.1 is one, so the result
  // can't simply be one of the two bounds.
  EXPECT_FLOAT_EQ(std::fmod(shrunk.size, 0.5f), 0) << "shrunk to a step that other labels share";
  EXPECT_TRUE(TextRasterizer::IsPrepared(style, shrunk.size));
  // Finding the size takes a layout at kMeasuringSize. That size and the final one end up
  // prepared, while the starting size and the minimum don't.
  EXPECT_TRUE(TextRasterizer::IsPrepared(style, TextRasterizer::kMeasuringSize));
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, 61.3f));
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, 10.1f));
}

TEST(TextRasterizerTest, PreparesAFontSizeOnce) {
  TextStyle style;
  style.bold = true;
  // 47.75 is not a multiple of 0.5, so a shrinking text doesn't land on it, and no other test here
  // asks for it. That lets the first query expect false.
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, 47.75f));
  EXPECT_TRUE(TextRasterizer::Prepare(style, 47.75f));
  EXPECT_TRUE(TextRasterizer::IsPrepared(style, 47.75f));
  // Prepare returns true when it did the work, so a repeat with the same style and size returns
  // false.
  EXPECT_FALSE(TextRasterizer::Prepare(style, 47.75f));
  style.bold = false;
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, 47.75f)) << "each weight has fonts of its own";
  style.language = SystemLanguage::Japanese;
  style.bold = true;
  EXPECT_FALSE(TextRasterizer::IsPrepared(style, 47.75f)) << "and each language's list of families";
  EXPECT_FALSE(TextRasterizer::Prepare(style, 0));
}

TEST(TextRasterizerTest, ShrinksToFitButNeverGrows) {
  TextStyle style;
  style.size = 60;
  style.shrinkToFit = true;
  style.minSize = 10;
  TextImage shrunk = TextRasterizer::Measure(Request("A rather long title here", {300, 60}, style));
  EXPECT_LT(shrunk.size, 60);
  EXPECT_GE(shrunk.size, 10);
  EXPECT_LE(shrunk.extent.x, 300.5f);
  EXPECT_LE(shrunk.extent.y, 60.5f);
  // The largest size that fits: a little larger no longer does.
  style.size = shrunk.size * 1.1f;
  style.shrinkToFit = false;
  TextImage larger = TextRasterizer::Measure(Request("A rather long title here", {300, 60}, style));
  // Either direction counts, because the larger text may be too wide or may wrap into more lines
  // than the height holds.
  EXPECT_TRUE(larger.extent.x > 300.5f || larger.extent.y > 60.5f);

  style.size = 20;
  style.shrinkToFit = true;
  // The box has room for more, but the style's size is the upper limit.
  EXPECT_FLOAT_EQ(TextRasterizer::Measure(Request("Hi", {300, 60}, style)).size, 20);
  style.size = 60;
  style.minSize = 40;
  // Even 40 is too large for a box of 100 by 20. The minimum size wins over fitting, so the text
  // may run out of its box.
  EXPECT_FLOAT_EQ(TextRasterizer::Measure(Request("A rather long title here", {100, 20}, style)).size, 40);
}

// A word too long for the box's width is cut only when nothing else helps: a shrinking text gets smaller instead,
// and a cut is reported. Breaks between words, at a hyphen or between Han characters are no cut.
TEST(TextRasterizerTest, ShrinksRatherThanCutAWordAndTellsOfACut) {
  TextStyle style;
  style.size = 40;
  style.bold = true;
  // Shrinking is off here, so the size stays at 40 and the single word can only be fitted by
  // cutting it.
  TextImage cut = TextRasterizer::Measure(Request("Unbreakableword", {150, 200}, style));
  EXPECT_GE(cut.lines, 2);
  EXPECT_TRUE(cut.wordBroken);
  style.shrinkToFit = true;
  TextImage shrunk = TextRasterizer::Measure(Request("Unbreakableword", {150, 200}, style));
  EXPECT_EQ(shrunk.lines, 1);
  EXPECT_FALSE(shrunk.wordBroken);
  EXPECT_LT(shrunk.size, 40);
  style.shrinkToFit = false;
  for (const char* text :
       {"Collect the crowns", "Gratis-Geschenk!", "\u7ACB\u5373\u5B8C\u6210\u7ACB\u5373\u5B8C\u6210"}) {
    // A width of 230 is too narrow for each whole text but holds every piece between two allowed
    // breaks, so the wraps need no cut.
    TextImage wrapped = TextRasterizer::Measure(Request(text, {230, 300}, style));
    EXPECT_GE(wrapped.lines, 2) << text;
    EXPECT_FALSE(wrapped.wordBroken) << text;
  }
}

TEST(TextRasterizerTest, RightToLeftReversesDigitsToo) {
  // A right-to-left "25" must look exactly like a left-to-right "52": the layout does not reorder digits.
  TextStyle rtl;
  rtl.rightToLeft = true;
  rtl.wrap = false;
  // Copied from the other style so that the direction is the only difference between the images.
  TextStyle ltr = rtl;
  ltr.rightToLeft = false;
  TextImage reversed = TextRasterizer::Render(Request("25", {200, 60}, rtl));
  TextImage plain = TextRasterizer::Render(Request("52", {200, 60}, ltr));
  // Shows that the order of the digits changes the pixels; without it the match above would also
  // pass if both orders looked the same.
  TextImage unreversed = TextRasterizer::Render(Request("25", {200, 60}, ltr));
  ASSERT_GT(reversed.width, 0);
  EXPECT_EQ(reversed.width, plain.width);
  EXPECT_TRUE(reversed.pixels == plain.pixels);
  EXPECT_FALSE(reversed.pixels == unreversed.pixels);
}

TEST(TextRasterizerTest, RightToLeftKeepsWordsOfOtherScriptsInTheirOwnOrder) {
  // A name in Latin or Han letters inside a right-to-left label reads as it is written; only numbers are laid out
  // right to left.
  TextStyle rtl;
  rtl.rightToLeft = true;
  rtl.wrap = false;
  TextStyle ltr = rtl;
  ltr.rightToLeft = false;
  for (const char* word : {"Korvath", "English", "\u7b80\u4f53\u4e2d\u6587"}) {
    TextImage right = TextRasterizer::Render(Request(word, {400, 60}, rtl));
    TextImage left = TextRasterizer::Render(Request(word, {400, 60}, ltr));
    ASSERT_GT(right.width, 0) << word;
    EXPECT_TRUE(right.pixels == left.pixels) << word;
  }
  // The number inside a sentence is still laid out right to left: "12" shows as "21" would left to right.
  TextImage sentence = TextRasterizer::Render(Request("Korvath 12", {400, 60}, rtl));
  // Read from the right, the name comes first and the number stands to its left with its digits
  // reversed, which looks like "21 Korvath".
  TextImage expected = TextRasterizer::Render(Request("21 Korvath", {400, 60}, ltr));
  EXPECT_EQ(sentence.width, expected.width);
  EXPECT_TRUE(sentence.pixels == expected.pixels);
}

TEST(TextRasterizerTest, PlacesInlinePicturesInReadingOrder) {
  TextStyle style;
  style.wrap = false;
  // The lambda changes the style it captured by reference, so each call has to set the direction
  // itself.
  auto places = [&](bool rightToLeft) {
    style.rightToLeft = rightToLeft;
    TextRequest request = Request("<sprite name=\"Coins\">10<sprite name=\"Crowns\">", {400, 60}, style);
    // Gives the width divided by the height. Crowns gets 2, so its place must come out twice as
    // wide as it is high.
    request.pictureAspect = [](std::string_view name) { return name == "Coins" ? 1.0f : 2.0f; };
    return TextRasterizer::Measure(request).pictures;
  };
  auto ltr = places(false);
  ASSERT_EQ(ltr.size(), 2u);
  EXPECT_LT(ltr[0].topLeft.x, ltr[1].topLeft.x);
  EXPECT_FLOAT_EQ(ltr[1].size.x, 2 * ltr[1].size.y);
  // The pictures are listed in the order of the text for both directions, so index 0 is Coins
  // again and only its position moves to the right.
  auto rtl = places(true);
  ASSERT_EQ(rtl.size(), 2u);
  EXPECT_GT(rtl[0].topLeft.x, rtl[1].topLeft.x);
}

TEST(TextRasterizerTest, HanTakesEachChineseScriptsOwnForm) {
  // 骨 is drawn differently in Simplified and Traditional Chinese.
  TextStyle style;
  style.size = 48;
  style.language = SystemLanguage::ChineseSimplified;
  TextImage simplified = TextRasterizer::Render(Request("骨", {100, 100}, style));
  style.language = SystemLanguage::ChineseTraditional;
  TextImage traditional = TextRasterizer::Render(Request("骨", {100, 100}, style));
  ASSERT_GT(simplified.width, 0);
  // Both requests carry the same character, so only the language can choose the form. A difference
  // in width or in pixels is enough.
  EXPECT_FALSE(simplified.width == traditional.width && simplified.pixels == traditional.pixels);
}

TEST(TextRasterizerTest, OutlineWidensTheInk) {
  TextStyle style;
  TextImage bare = TextRasterizer::Render(Request("Go", {200, 60}, style));
  style.outlineWidth = 4;
  TextImage outlined = TextRasterizer::Render(Request("Go", {200, 60}, style));
  // An outline of 4 reaches out on the left and on the right, which adds 8 in all.
  EXPECT_GE(outlined.width, bare.width + 8);
  // Spaces leave no ink to outline, so the image is empty.
  EXPECT_EQ(TextRasterizer::Render(Request("   ", {200, 60}, style)).width, 0);
}

// Draws a label in each script onto one sheet, for a person to look at; the path is printed.
TEST(TextRasterizerTest, DrawsEveryScriptToASheet) {
  struct Line {
    const char* text;
    SystemLanguage language;
    bool rightToLeft;
  };
  const Line lines[] = {
      {"<b>Korvath</b> <color=#ffd040>gold</color> 25", SystemLanguage::English, false},
      {"Привет, рыцарь!", SystemLanguage::Russian, false},
      {"مرحبا بالفارس", SystemLanguage::Arabic, true},
      {"你好，骑士！骨", SystemLanguage::ChineseSimplified, false},
      {"你好，騎士！骨", SystemLanguage::ChineseTraditional, false},
      {"こんにちは騎士", SystemLanguage::Japanese, false},
      {"안녕 기사", SystemLanguage::Korean, false},
  };
  const int width = 720, rowHeight = 80;
  // The 7 is the number of entries in lines. A new entry needs a higher number, or its row falls
  // below the sheet's edge.
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, rowHeight * 7);
  cairo_t* cairo = cairo_create(sheet);
  cairo_set_source_rgb(cairo, 0.55, 0.42, 0.28);
  cairo_paint(cairo);
  int row = 0;
  for (const Line& line : lines) {
    TextStyle style;
    style.size = 44;
    style.outlineWidth = 3;
    style.language = line.language;
    style.rightToLeft = line.rightToLeft;
    TextImage image = TextRasterizer::Render(Request(line.text, {width, rowHeight}, style));
    ASSERT_GT(image.width, 0) << line.text;
    // The surface uses image.pixels in place instead of copying them, so image must stay alive
    // while the label is painted. At four bytes a pixel, a row takes width * 4 bytes.
    cairo_surface_t* label =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * 4);
    // topLeft is the image's place within its own box, so the row's top is added to find its place
    // on the sheet.
    cairo_set_source_surface(cairo, label, image.topLeft.x, row * rowHeight + image.topLeft.y);
    cairo_paint(cairo);
    cairo_surface_destroy(label);
    ++row;
  }
  cairo_destroy(cairo);
  std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "korvath-scripts.png";
  ASSERT_EQ(cairo_surface_write_to_png(sheet, path.c_str()), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(sheet);
  std::printf("scripts drawn to %s\n", path.c_str());
}

}  // namespace
}  // namespace korvath
