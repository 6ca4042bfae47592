#include "core/RewardInformation.h"

#include "platform/support/Random.h"

namespace korvath {

void RewardInformation::RecalculateResourceAmount() {
  const int steps = _step > 0 ? (_maxAmount - _minAmount + 1) / _step : 0;
  _resourceAmount = _minAmount + Random::Range(0, steps) * _step;
}

}  // namespace korvath
