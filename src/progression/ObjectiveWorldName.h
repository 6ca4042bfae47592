/*
 * Gives each world its own bit and lists the members by name for code that walks them.
 */
#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The worlds an objective accepts, as bit flags.
enum class ObjectiveWorldName {
  Undefined = 0,
  Summerland = 1,
  Volcano = 2,
  Tropics = 4,
  Ghostland = 8,
  Downhill = 16,
  // The sum of the five flags, 1 + 2 + 4 + 8 + 16; a further world flag would have to be added
  // here too.
  Any = 31,
};

template <>
struct EnumNames<ObjectiveWorldName> {
  static constexpr std::pair<const char*, ObjectiveWorldName> values[] = {
      {"Undefined", ObjectiveWorldName::Undefined},
      {"Summerland", ObjectiveWorldName::Summerland},
      {"Volcano", ObjectiveWorldName::Volcano},
      {"Tropics", ObjectiveWorldName::Tropics},
      {"Ghostland", ObjectiveWorldName::Ghostland},
      {"Downhill", ObjectiveWorldName::Downhill},
      {"Any", ObjectiveWorldName::Any},
  };
};

}  // namespace korvath
