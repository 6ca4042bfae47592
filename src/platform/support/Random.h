#pragma once
#include <cstdint>

namespace korvath {

/// The one random generator of the process (a 64-bit permuted congruential generator). Nothing in the game seeds
/// it; tools and tests do, so that one seed always gives one run.
class Random {
 public:
  static void Seed(uint64_t seed);

  /// A whole number from `first` towards `second`, excluding `second`, also when `second` is the smaller;
  /// `first` when they are equal.
  static int Range(int first, int second);
  /// A real number from `low` to `high`, both included (either order).
  static float Range(float low, float high);
  /// A real number from 0 to 1, both included.
  static float Value();
  /// 32 random bits.
  static uint32_t Next();
};

}  // namespace korvath
