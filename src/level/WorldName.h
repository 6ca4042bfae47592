#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The five worlds a round can be played in. The numbers and names are stored (highscore keys, server answers).
enum class WorldName { Volcano = 0, Summerland = 1, Tropics = 2, Ghostland = 3, Downhill = 4 };

template <>
struct EnumNames<WorldName> {
  static constexpr std::pair<const char*, WorldName> values[] = {
      {"Volcano", WorldName::Volcano},     {"Summerland", WorldName::Summerland}, {"Tropics", WorldName::Tropics},
      {"Ghostland", WorldName::Ghostland}, {"Downhill", WorldName::Downhill},
  };
};

}  // namespace korvath
