#include "windows/LockedChestRarity.h"

namespace korvath {

std::string LockedChestRarityName(LockedChestRarity rarity) {
  switch (rarity) {
    case LockedChestRarity::Common: return "Common";
    case LockedChestRarity::Rare: return "Rare";
    case LockedChestRarity::Epic: return "Epic";
    case LockedChestRarity::Tutorial: return "Tutorial";
    case LockedChestRarity::Tropical: return "Tropical";
    case LockedChestRarity::Ghost: return "Ghost";
    case LockedChestRarity::Winter: return "Winter";
    case LockedChestRarity::Tournament: return "Tournament";
  }
  return std::to_string(static_cast<int>(rarity));
}

}  // namespace korvath
