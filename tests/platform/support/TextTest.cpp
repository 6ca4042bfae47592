/*
 * Checks that splitting gives one part more than there are separators: empty parts at the start,
 * in the middle and at the end are kept, and empty text gives one empty part.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/support/Text.h"

namespace korvath {
namespace {

TEST(TextTest, SplitKeepsEveryPartBetweenTheSeparators) {
  using Parts = std::vector<std::string>;
  const struct {
    const char* text;
    Parts parts;
  } cases[] = {
      {"", {""}},        {"one", {"one"}},  {"a,b", {"a", "b"}}, {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}}, {"a,", {"a", ""}}, {",", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(Text::Split(c.text, ','), c.parts) << '"' << c.text << '"';
}

}  // namespace
}  // namespace korvath
