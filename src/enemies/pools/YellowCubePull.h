#pragma once
#include "enemies/pools/ScatteredDebrisPull.h"

namespace korvath {

/// A ring of 100 yellow cubes, scattered 0.1 to 0.9 units up and forward of the point they are released at.
class YellowCubePull final : public ScatteredDebrisPull<YellowCubePull> {
 public:
  static constexpr int kSize = 100;
  static constexpr float kScatterLow = 0.1f;
  static constexpr float kScatterHigh = 0.9f;
  int PullSize() const { return kSize; }
};

}  // namespace korvath
