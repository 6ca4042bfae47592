/*
 * Holds the table of chest descriptions and finds one by a linear scan over its kind; callers must
 * check the result for null.
 */
#include "windows/LockedChestsDescriptions.h"

#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_TABLE(LockedChestsDescriptions);

const LockedChestDescription* LockedChestsDescriptions::operator[](LockedChestRarity rarity) const {
  for (const LockedChestDescription& description : _descriptions)
    if (description.Type() == rarity) return &description;
  // Reached when the whole list was scanned without a match.
  Log::Error("Unexpected chest rarity: {}", LockedChestRarityName(rarity));
  return nullptr;
}

void LockedChestsDescriptions::Describe(Fields& fields) { fields("_descriptions", _descriptions).NotEmpty(); }

}  // namespace korvath
