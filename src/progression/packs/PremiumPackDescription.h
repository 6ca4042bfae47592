#pragma once
#include <span>
#include <string>
#include <vector>

#include "core/RewardInformation.h"

namespace korvath {

class Fields;

/// One offer pack as the designer wrote it: its id (the key of its stored record), the resources it grants, the
/// helmet it carries (may be empty), and its times: how long the temporary offer lasts once offered, and how long
/// after its scheduling the starter or warrior pack appears, both in hours.
class PremiumPackDescription {
 public:
  const std::string& ProductId() const { return _productId; }
  std::span<const RewardInformation> Resources() const { return _rewardInformations; }
  /// The amounts are rolled when a card shows the pack, so the card that shows them grants them.
  std::vector<RewardInformation>& RollableResources() { return _rewardInformations; }
  const std::string& HelmetId() const { return _helmetId; }
  float ExpirationTime() const { return _expirationTime; }
  float OffsetTime() const { return _offsetTime; }
  float DiscountRate() const { return _discountRate; }
  bool HasTestDrive() const { return _hasTestDrive; }
  float TestDriveTimeOffset() const { return _testDriveTimeOffset; }

  void Describe(Fields& fields);

 private:
  std::string _productId;
  std::vector<RewardInformation> _rewardInformations;
  std::string _helmetId;
  float _expirationTime = 0;
  float _offsetTime = 0;
  float _discountRate = 0;
  bool _hasTestDrive = false;
  float _testDriveTimeOffset = 0;
};

}  // namespace korvath
