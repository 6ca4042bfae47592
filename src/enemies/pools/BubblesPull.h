#pragma once
#include "enemies/pools/ScatteredDebrisPull.h"

namespace korvath {

/// A ring of bubbles, `_pullSize` of them, scattered up to 0.9 units about the point they are released at.
class BubblesPull final : public ScatteredDebrisPull<BubblesPull> {
 public:
  static constexpr float kScatterLow = -0.9f;
  static constexpr float kScatterHigh = 0.9f;
  int PullSize() const { return _pullSize; }

  void Describe(Fields& fields) override;

 private:
  int _pullSize = 30;
};

}  // namespace korvath
