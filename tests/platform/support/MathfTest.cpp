/*
 * Pins the edge cases of the float helpers, such as reversed bounds, overshoot, zero vectors and
 * negative wrap-around, and checks that reading and printing numbers doesn't depend on the C
 * locale. The tests share no state, but the last one changes the locale of the whole process and
 * sets it back before it ends.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "platform/support/Mathf.h"
#include "platform/support/Numbers.h"

namespace korvath {
namespace {

TEST(MathfTest, ClampToleratesALowBoundAboveTheHighOne) {
  struct Case {
    float value, low, high, expected;
  };
  // With low 10 and high 0 the results match a check against low first: 5 is below 10 and gives
  // 10, while 20 passes that check, exceeds 0 and gives 0.
  for (const Case& c : {Case{5, 0, 10, 5}, Case{-1, 0, 10, 0}, Case{11, 0, 10, 10}, Case{5, 10, 0, 10},
                        Case{-5, 10, 0, 10}, Case{20, 10, 0, 0}})
    EXPECT_EQ(Mathf::Clamp(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
  EXPECT_EQ(Mathf::Clamp(7, 9, 3), 9);
}

TEST(MathfTest, MovingAndBlendingNeverOvershoot) {
  EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
  EXPECT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
  EXPECT_EQ(Mathf::Lerp(0, 10, 2), 10);
  EXPECT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  // An empty range gives 0 instead of a division by zero.
  EXPECT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
  float velocity = 0, at = 0;
  for (int i = 0; i < 600; ++i) {
    // 600 steps of 1/60 s make ten seconds, far more than the smoothing time of 0.3 s, so the
    // value has settled by the last check.
    at = Mathf::SmoothDamp(at, 10, velocity, 0.3f, INFINITY, 1.0f / 60);
    ASSERT_LE(at, 10);
  }
  EXPECT_NEAR(at, 10, 1e-3);
}

TEST(MathfTest, ApproximatelyScalesWithTheValuesAndAZeroVectorNormalisesToZero) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(Mathf::Approximately(0, 1e-6f));
  EXPECT_EQ(Mathf::Normalize(glm::vec2(0, 0)), glm::vec2(0, 0));
  EXPECT_EQ(Mathf::Normalize(glm::vec2(3, 4)), glm::vec2(0.6f, 0.8f));
  EXPECT_EQ(Mathf::Sign(0), 1);
  EXPECT_EQ(Mathf::DeltaAngle(350, 10), 20);
  EXPECT_EQ(Mathf::Repeat(-1, 4), 3);
  // The value climbs to 4 and comes one back, which leaves 3.
  EXPECT_EQ(Mathf::PingPong(5, 4), 3);
}

TEST(NumbersTest, ParsingAndPrintingIgnoreTheLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied because a later setlocale call may overwrite the string it returned.
  const std::string saved = previous ? previous : "C";
  // A locale with a decimal comma, when the machine has one; the C locale otherwise still exercises the parser.
  for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
    if (std::setlocale(LC_ALL, name)) break;
  double value = 0;
  EXPECT_TRUE(Numbers::ParseDouble("1.5", value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(Numbers::ParseDouble("1,5", value));
  EXPECT_TRUE(Numbers::ParseDouble(" +2e3 ", value));
  EXPECT_EQ(value, 2000);
  EXPECT_TRUE(Numbers::ParseDouble("-inf", value));
  EXPECT_TRUE(std::isinf(value) && value < 0);
  int64_t whole = 0;
  EXPECT_FALSE(Numbers::ParseInt("12.5", whole));
  EXPECT_FALSE(Numbers::ParseInt("", whole));
  EXPECT_TRUE(Numbers::ParseInt("-7", whole));
  EXPECT_EQ(whole, -7);
  EXPECT_EQ(Numbers::Format(0.1f), "0.1");
  EXPECT_EQ(Numbers::Format(2.0), "2");
  std::setlocale(LC_ALL, saved.c_str());
}

}  // namespace
}  // namespace korvath
