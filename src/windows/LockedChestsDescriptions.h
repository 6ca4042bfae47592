#pragma once
#include <vector>

#include "core/SingletonResourcesAsset.h"
#include "windows/LockedChestDescription.h"

namespace korvath {

/// The designer table of locked-chest kinds (content/tables/LockedChestsDescriptions.xml): one description for
/// each kind, looked up by kind.
class LockedChestsDescriptions final : public SingletonResourcesAsset<LockedChestsDescriptions> {
 public:
  /// The first description of that kind, in authored order; null, with an error line, when there is none.
  const LockedChestDescription* operator[](LockedChestRarity rarity) const;
  const std::vector<LockedChestDescription>& Descriptions() const { return _descriptions; }

  void Describe(Fields& fields) override;

 private:
  std::vector<LockedChestDescription> _descriptions;
};

}  // namespace korvath
