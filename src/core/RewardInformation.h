#pragma once
#include <string>

#include "core/ResourceType.h"

namespace korvath {

class Fields;

/// A reward rule from content: a currency and a random amount between two bounds in steps. `ResourceAmount` is the
/// amount drawn last.
class RewardInformation {
 public:
  RewardInformation() = default;
  RewardInformation(ResourceType resourceType, int minAmount, int maxAmount, int step, int elementCapacity)
      : _resourceType(resourceType),
        _minAmount(minAmount),
        _maxAmount(maxAmount),
        _step(step),
        _elementCapacity(elementCapacity) {}

  ResourceType GetResourceType() const { return _resourceType; }
  int ResourceAmount() const { return _resourceAmount; }
  void SetResourceAmount(int amount) { _resourceAmount = amount; }
  /// How many units one flying icon carries when the reward is shown.
  int ElementCapacity() const { return _elementCapacity; }

  /// Draws the minimum plus a whole number of steps; the maximum itself comes only when it lies on a step and
  /// one more step would still fit (bounds 10 and 50 in steps of 10 give 10 to 40).
  void RecalculateResourceAmount();

  void Describe(Fields& fields);

 private:
  ResourceType _resourceType = ResourceType::Coins;
  int _minAmount = 0;
  int _maxAmount = 0;
  int _step = 1;  // content keeps it above 0
  int _elementCapacity = 1;
  int _resourceAmount = 0;
};

/// A helmet that an advertisement reward can grant, with its weight in the draw.
class HelmetReward {
 public:
  const std::string& HelmetId() const { return _helmetId; }
  int Droprate() const { return _droprate; }

  void Describe(Fields& fields);

 private:
  std::string _helmetId;
  int _droprate = 0;
};

}  // namespace korvath
