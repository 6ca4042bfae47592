/*
 * Checks that SecureInt32 behaves like a plain int32_t while its memory does not show the number,
 * and that SecureBoolean stores special values instead of 0 and 1. Raw reads the two stored words,
 * which lets the tests compare masks as well as decoded numbers.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "core/SecureInt32.h"
#include "platform/support/Random.h"

namespace korvath {
namespace {

// The two words a value keeps in memory.
std::pair<int32_t, int32_t> Raw(const SecureInt32& value) {
  // Copying the bytes reads the private words without breaking aliasing rules; it relies on the
  // object starting with two 4-byte words.
  std::pair<int32_t, int32_t> raw;
  std::memcpy(&raw.first, &value, 4);
  std::memcpy(&raw.second, reinterpret_cast<const char*>(&value) + 4, 4);
  return raw;
}

TEST(SecureInt32Test, EqualNumbersHaveDifferentMasks) {
  Random::Seed(3);
  const SecureInt32 a = 250, b = 250;
  EXPECT_EQ(a, b);
  EXPECT_EQ(static_cast<int32_t>(a), 250);
  EXPECT_NE(Raw(a), Raw(b));
  EXPECT_NE(Raw(a).first, 250);
  EXPECT_NE(Raw(a).second, 250);
  const SecureInt32 sum = a + 0;
  EXPECT_EQ(sum, a);
  EXPECT_NE(Raw(sum), Raw(a)) << "every result is masked afresh";
}

TEST(SecureInt32Test, ArithmeticMatchesThePlainTypeWithWrapAround) {
  struct Case {
    SecureInt32 result;
    int32_t expected;
  };
  // Results wrap where plain signed arithmetic would overflow, which C++ leaves undefined, INT_MIN
  // / -1 included. Division cuts towards zero: -7 / 2 is -3, leaving a remainder of -1.
  const Case cases[] = {
      {SecureInt32(INT_MAX) + 1, INT_MIN}, {SecureInt32(INT_MIN) - 1, INT_MAX}, {SecureInt32(-7) / 2, -3},
      {SecureInt32(-7) % 2, -1},           {SecureInt32(6) * -7, -42},          {SecureInt32(INT_MIN) / -1, INT_MIN},
      {SecureInt32(12) - 30, -18},
  };
  for (const Case& c : cases) EXPECT_EQ(c.result.Decoded(), c.expected);
  SecureInt32 counter = 41;
  ++counter;
  EXPECT_EQ(counter, 42);
  EXPECT_LT(SecureInt32(-1), SecureInt32(0));
  EXPECT_GE(SecureInt32(5), 5);
  EXPECT_EQ(SecureInt32(-42).ToString(), "-42");
}

TEST(SecureBooleanTest, HoldsSentinelsRatherThanZeroAndOne) {
  const auto yes = static_cast<int32_t>(SecureBoolean(true));
  const auto no = static_cast<int32_t>(SecureBoolean(false));
  EXPECT_EQ(yes, static_cast<int32_t>(SecureBoolean::True()));
  EXPECT_EQ(no, static_cast<int32_t>(SecureBoolean::False()));
  EXPECT_NE(yes, no);
  for (int32_t plain : {0, 1}) {
    EXPECT_NE(yes, plain);
    EXPECT_NE(no, plain);
  }
  // A default SecureBoolean matches neither sentinel, so an unset value can be told from a stored
  // false.
  EXPECT_NE(SecureBoolean(), SecureBoolean::True());
  EXPECT_NE(SecureBoolean(), SecureBoolean::False());
}

}  // namespace
}  // namespace korvath
