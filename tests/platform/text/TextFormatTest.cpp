/*
 * Checks patterns of the form {index,width:format}, which pick an argument, pad it and choose how
 * a number is written. A malformed pattern gives no value and fills the error text.
 */
#include "platform/text/TextFormat.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(TextFormatTest, FormatsPlaceholders) {
  struct Case {
    const char* pattern;
    std::vector<FormatArg> args;
    const char* expected;
  };
  // D2 sets the least number of digits and leaves the sign out of the count, so -5 becomes -05 and
  // 123 stays whole. A positive width pads on the left, a negative one on the right.
  const Case cases[] = {
      {"Level {0}", {3}, "Level 3"},
      {"{0:D2} : {1:D2} : {2:D2}", {26, 3, 4}, "26 : 03 : 04"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:D2}", {123}, "123"},
      {"{1} of {0}", {"a", "b"}, "b of a"},
      {"{0:F1}", {2.25}, "2.2"},
      {"{0:F2}", {1}, "1.00"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N1}", {-1234.56}, "-1,234.6"},
      {"{0:P0}", {0.25}, "25 %"},
      {"{0:0.0}", {3.14159}, "3.1"},
      {"{0:00}", {7}, "07"},
      {"{0:0.} fps", {59.6}, "60 fps"},
      {"{0:X}", {255}, "FF"},
      {"{0,4}|{1,-3}|", {7, 8}, "   7|8  |"},
      {"{{0}} {0}", {1}, "{0} 1"},
      {"{0}", {0.5f}, "0.5"},
      {"{0}%", {25}, "25%"},
  };
  for (const Case& c : cases) {
    std::string error;
    // TryFormat runs before the argument of value_or is built, so a failure prints its own error
    // text in the mismatch.
    EXPECT_EQ(TextFormat::TryFormat(c.pattern, c.args, &error).value_or("<" + error + ">"), c.expected) << c.pattern;
  }
}

TEST(TextFormatTest, RefusesMalformedPatterns) {
  // The one argument is a string, so {1} is out of range and {0:D2} asks for digits from text.
  for (const char* pattern : {"{1}", "{}", "{x}", "{0", "a}b", "{0:D2}", "{0:Q}"}) {
    std::string error;
    EXPECT_FALSE(TextFormat::TryFormat(pattern, {"text"}, &error)) << pattern;
    EXPECT_FALSE(error.empty()) << pattern;
  }
}

}  // namespace
}  // namespace korvath
