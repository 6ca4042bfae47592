#pragma once
#include <array>
#include <string>
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The kinds of locked chest. Stored as the integer; the member names are part of stored keys
/// ("Gathered" + name + "ChestsCount", name + "ChestSpawnDate") and of the unlock notification's text, so they
/// stay exactly as written.
enum class LockedChestRarity : int {
  Common = 0,
  Rare = 1,
  Epic = 2,
  Tutorial = 3,
  Tropical = 4,
  Ghost = 5,
  Winter = 6,
  Tournament = 7,
};

template <>
struct EnumNames<LockedChestRarity> {
  static constexpr std::pair<const char*, LockedChestRarity> values[] = {
      {"Common", LockedChestRarity::Common},     {"Rare", LockedChestRarity::Rare},
      {"Epic", LockedChestRarity::Epic},         {"Tutorial", LockedChestRarity::Tutorial},
      {"Tropical", LockedChestRarity::Tropical}, {"Ghost", LockedChestRarity::Ghost},
      {"Winter", LockedChestRarity::Winter},     {"Tournament", LockedChestRarity::Tournament},
  };
};

/// Every kind, in enumeration order (the in-level spawner walks them so).
inline constexpr std::array<LockedChestRarity, 8> kLockedChestRarities{
    LockedChestRarity::Common,   LockedChestRarity::Rare,  LockedChestRarity::Epic,   LockedChestRarity::Tutorial,
    LockedChestRarity::Tropical, LockedChestRarity::Ghost, LockedChestRarity::Winter, LockedChestRarity::Tournament,
};

/// The member's name, or the number for a value that names no member.
std::string LockedChestRarityName(LockedChestRarity rarity);

}  // namespace korvath
