#pragma once
#include "level/WorldName.h"

namespace korvath {

/// The world the round is played in, as the round's own components read it.
class RoundWorld {
 public:
  static WorldName Current() {
    // TODO(level): LevelController::CurrentWorldName; until the level lands every round is in Summerland.
    return WorldName::Summerland;
  }
};

}  // namespace korvath
