/*
 * Registers the empty weapon as a component; its behaviour is all inline.
 */
#include "arsenal/weapons/NoWeapon.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(NoWeapon);

}  // namespace korvath
