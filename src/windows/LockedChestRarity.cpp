/*
 * Turns a chest kind into text; a value without a name, such as 9, gives "9".
 */
#include "windows/LockedChestRarity.h"

namespace korvath {

std::string LockedChestRarityName(LockedChestRarity rarity) {
  std::string_view name = EnumText(rarity);
  return name.empty() ? std::to_string(static_cast<int>(rarity)) : std::string(name);
}

}  // namespace korvath
