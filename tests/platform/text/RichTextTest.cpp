/*
 * Checks how markup turns into plain text with lists of bold runs, coloured runs and pictures.
 * Their begin, end and offset are byte positions in the text after the tags are gone, not in the
 * source. Whatever can't be read as a known tag stays in the text.
 */
#include "platform/text/RichText.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(RichTextTest, TakesOutTagsAndKeepsRuns) {
  RichText rich = RichText::Parse("Get <b>10</b> <color=#ff8000>gold</color><sprite name=\"Crowns\">!");
  // EF BF BC is U+FFFC, the object replacement character, which keeps the picture's place in the
  // text and takes three bytes.
  EXPECT_EQ(rich.text, "Get 10 gold\xEF\xBF\xBC!");
  ASSERT_EQ(rich.bolds.size(), 1u);
  EXPECT_EQ(rich.text.substr(rich.bolds[0].begin, rich.bolds[0].end - rich.bolds[0].begin), "10");
  ASSERT_EQ(rich.colors.size(), 1u);
  EXPECT_EQ(rich.text.substr(rich.colors[0].begin, rich.colors[0].end - rich.colors[0].begin), "gold");
  EXPECT_FLOAT_EQ(rich.colors[0].color.g, 128.0f / 255);
  ASSERT_EQ(rich.pictures.size(), 1u);
  EXPECT_EQ(rich.pictures[0].name, "Crowns");
  EXPECT_EQ(rich.pictures[0].offset, std::string("Get 10 gold").size());
}

TEST(RichTextTest, LeavesWhatIsNotATagAsWritten) {
  // An unknown tag, an unknown colour and a sprite without a name all count as plain text.
  for (const char* text : {"a < b > c", "<i>x</i>", "<color=nope>x", "<sprite>", "3 <4"}) {
    RichText rich = RichText::Parse(text);
    EXPECT_EQ(rich.text, text);
    EXPECT_TRUE(rich.colors.empty() && rich.pictures.empty());
  }
}

TEST(RichTextTest, ReadsColours) {
  EXPECT_EQ(RichText::ParseColor("#f00"), Color(1, 0, 0, 1));
  EXPECT_EQ(RichText::ParseColor("#00000000"), Color(0, 0, 0, 0));
  EXPECT_EQ(RichText::ParseColor("\"white\""), Color(1, 1, 1, 1));
  EXPECT_FALSE(RichText::ParseColor("#12345"));
  EXPECT_FALSE(RichText::ParseColor("#gg0000"));
}

}  // namespace
}  // namespace korvath
