#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The hero's companions. The names are part of stored keys and the numbers are stored.
enum class FollowerType { Princess = 0, Falcon = 1, Elf = 2, Fay = 3, Wizard = 4, AirBaloon = 5 };

template <>
struct EnumNames<FollowerType> {
  static constexpr std::pair<const char*, FollowerType> values[] = {
      {"Princess", FollowerType::Princess}, {"Falcon", FollowerType::Falcon}, {"Elf", FollowerType::Elf},
      {"Fay", FollowerType::Fay},           {"Wizard", FollowerType::Wizard}, {"AirBaloon", FollowerType::AirBaloon},
  };
};

}  // namespace korvath
