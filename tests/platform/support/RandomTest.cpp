/*
 * Checks the bounds of the random ranges and that a seed fixes the sequence. The generator's state
 * is shared by all callers, so each test seeds it before drawing and sees the same numbers on
 * every run.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "platform/support/Random.h"

namespace korvath {
namespace {

TEST(RandomTest, IntegerRangeExcludesTheSecondBoundInEitherOrder) {
  Random::Seed(7);
  std::set<int> up, down;
  for (int i = 0; i < 400; ++i) {
    // 400 draws from three values make it practically impossible to miss one, so the sets can be
    // compared exactly.
    up.insert(Random::Range(2, 5));
    down.insert(Random::Range(5, 2));
  }
  EXPECT_EQ(up, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(down, (std::set<int>{3, 4, 5}));
  EXPECT_EQ(Random::Range(9, 9), 9);
  // The distance between these bounds is 2^32 - 1, which doesn't fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_NE(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomTest, OneSeedGivesOneSequence) {
  Random::Seed(42);
  const uint32_t a = Random::Next(), b = Random::Next();
  Random::Seed(42);
  EXPECT_EQ(Random::Next(), a);
  EXPECT_EQ(Random::Next(), b);
  for (int i = 0; i < 100; ++i) {
    const float value = Random::Range(-1.0f, 1.0f);
    EXPECT_GE(value, -1.0f);
    EXPECT_LE(value, 1.0f);
  }
}

}  // namespace
}  // namespace korvath
