/*
 * Checks the preparation of numbers for right-to-left lines, where digits must be stored reversed
 * to read correctly once drawn. RightToLeftText reverses the numbers written in a text, while
 * RightToLeftFormat also reverses those that come from its arguments. The tables pair an input
 * with the exact stored string expected.
 */
#include <gtest/gtest.h>

#include "core/texts/RightToLeftFormat.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

TEST(RightToLeftFormatTest, ReversesEachFormattedNumberAndLeadsWithItsPercentSign) {
  struct Case {
    const char* text;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // The reversal follows formatting: 7 with D3 becomes 007 and then 700. In the second case the
  // percent sign belongs to the text, not to the formatted piece, so it stays behind the digits.
  const Case cases[] = {
      {"x {0} y", {25}, "x 52 y"},
      {"{0}%", {25}, "52%"},
      {"{0:P0}", {0.25}, " 52%"},  // the piece "25 %" becomes "%25 ", then reversed
      {"{1} / {0}", {12, 345}, "543 / 21"},
      {"{0} مرحبا", {"نص"}, "نص مرحبا"},  // a text without digits stays as it is
      {"{0:D3}", {7}, "700"},
  };
  for (const Case& c : cases) EXPECT_EQ(RightToLeftFormat(c.text, c.args), c.expected) << c.text;
}

TEST(RightToLeftFormatTest, TheTextsOwnNumbersAreReversedButNotThoseOfPlaceholdersOrTags) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Separators inside a number turn with it, so 12:30 gives 03:21, but a full stop after the last
  // digit does not: 7. stays 7. and does not become .7. Indices in braces must survive, or
  // placeholder 10 would become 01.
  const Case cases[] = {
      {"\u0627\u0647\u0632\u0645 15 x", "\u0627\u0647\u0632\u0645 51 x"},
      {"1,000 and 12:30", "000,1 and 03:21"},
      {"{10:D2} 25", "{10:D2} 52"},
      {"<sprite name=\"x12\"> 34", "<sprite name=\"x12\"> 43"},
      {"Korvath 7.", "Korvath 7."},
  };
  for (const Case& c : cases) EXPECT_EQ(RightToLeftText(c.text), c.expected) << c.text;
  EXPECT_EQ(RightToLeftFormat("{0} / 30", {12}), "21 / 03") << "the text's own number and the placeholder's";
}

TEST(RightToLeftFormatTest, ABraceWithoutAnIndexIsLoggedAndKept) {
  std::vector<std::string> errors;
  // The listener refers to the local vector, so it is removed before the test ends.
  const int token = Log::AddListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  Log::SetEcho(false);
  EXPECT_EQ(RightToLeftFormat("a {} b {x} {0}", {5}), "a {} b {x} 5");
  Log::SetEcho(true);
  Log::RemoveListener(token);
  // The two bad braces give one error apiece, and the valid placeholder after them is still
  // filled.
  EXPECT_EQ(errors, (std::vector<std::string>(2, "Failed to parse substitution index!")));
}

}  // namespace
}  // namespace korvath
