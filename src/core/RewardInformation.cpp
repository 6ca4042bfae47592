/*
 * Draws reward amounts and binds the reward rules to their content fields with range checks.
 */
#include "core/RewardInformation.h"

#include "platform/content/Fields.h"
#include "platform/support/Random.h"

namespace korvath {

void RewardInformation::RecalculateResourceAmount() {
  // Bounds 10 and 50 in steps of 10 give 41 / 10 = 4, so the factor is 0 to 3. A zero step skips
  // the division and yields the minimum.
  const int steps = _step > 0 ? (_maxAmount - _minAmount + 1) / _step : 0;
  _resourceAmount = _minAmount + Random::Range(0, steps) * _step;
}

void RewardInformation::Describe(Fields& fields) {
  fields("_resourceType", _resourceType);
  fields("_minAmount", _minAmount);
  fields("_maxAmount", _maxAmount);
  fields("_step", _step).Above(0);
  fields("_elementCapacity", _elementCapacity).Above(0);
}

void HelmetReward::Describe(Fields& fields) {
  fields("_helmetId", _helmetId).NotEmpty();
  fields("_droprate", _droprate).AtLeast(0);
}

}  // namespace korvath
