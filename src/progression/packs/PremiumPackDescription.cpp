/*
 * Binds a pack's fields to their content keys and sets their limits: the product id must not be
 * empty, and the three time values must not be negative.
 */
#include "progression/packs/PremiumPackDescription.h"

#include "platform/content/Fields.h"

namespace korvath {

void PremiumPackDescription::Describe(Fields& fields) {
  fields("_productId", _productId).NotEmpty();
  fields("_rewardInformations", _rewardInformations);
  fields("_helmetId", _helmetId);
  fields("_expirationTime", _expirationTime).AtLeast(0);
  fields("_offsetTime", _offsetTime).AtLeast(0);
  fields("_discountRate", _discountRate);
  fields("_hasTestDrive", _hasTestDrive);
  fields("_testDriveTimeOffset", _testDriveTimeOffset).AtLeast(0);
}

}  // namespace korvath
