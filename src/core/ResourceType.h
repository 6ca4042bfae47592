#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The four currencies. The names are also the names of their pictures in label texts.
enum class ResourceType { Coins = 0, Crowns = 1, Stars = 2, Trophies = 3 };

template <>
struct EnumNames<ResourceType> {
  static constexpr std::pair<const char*, ResourceType> values[] = {
      {"Coins", ResourceType::Coins},
      {"Crowns", ResourceType::Crowns},
      {"Stars", ResourceType::Stars},
      {"Trophies", ResourceType::Trophies},
  };
};

}  // namespace korvath
