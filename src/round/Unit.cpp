#include "round/Unit.h"

namespace korvath {

void Unit::Awake() {
  // TODO(day-night): add the DayNightSpritesController, so that the unit's sprites take the day's tint.
}

}  // namespace korvath
