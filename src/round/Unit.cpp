#include "round/Unit.h"

#include "level/DayNightSpritesController.h"
#include "platform/scene/GameObject.h"

namespace korvath {

// Every unit's sprites take the day's tint.
void Unit::Awake() { GetGameObject().AddComponent<DayNightSpritesController>(); }

}  // namespace korvath
