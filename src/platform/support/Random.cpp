/*
 * Advances one process-wide state by a linear step on each draw; the other draws are built on
 * Next, so the order of calls decides their results.
 */
#include "platform/support/Random.h"

namespace korvath {
namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 1442695040888963407ULL;
uint64_t state = 0x853c49e6748fea9bULL;

}  // namespace

void Random::Seed(uint64_t seed) {
  state = 0;
  Next();
  state += seed;
  // This step mixes the seed into the state that the first draw will read.
  Next();
}

uint32_t Random::Next() {
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  // The top five bits choose the rotation, 0 to 31; the mask below keeps a rotation of 0 from
  // shifting by 32, which is undefined.
  const auto rotation = static_cast<uint32_t>(old >> 59u);
  return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

int Random::Range(int first, int second) {
  if (first == second) return first;
  // Spans up to 2^32 - 1 wide; the width is taken unsigned so that the extremes do not overflow.
  const uint64_t width =
      first < second ? static_cast<uint64_t>(int64_t{second} - first) : static_cast<uint64_t>(int64_t{first} - second);
  const uint64_t draw = ((static_cast<uint64_t>(Next()) << 32) | Next()) % width;
  const int64_t result =
      first < second ? int64_t{first} + static_cast<int64_t>(draw) : int64_t{first} - static_cast<int64_t>(draw);
  return static_cast<int>(result);
}

// 24 bits fit a float exactly, and dividing by 2^24 - 1 lets the largest draw give 1.
float Random::Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

float Random::Range(float low, float high) { return low + (high - low) * Value(); }

}  // namespace korvath
