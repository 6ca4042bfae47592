/*
 * Tries to stick first and falls back on the base's removal when StickInto returns false.
 */
#include "arsenal/projectiles/StakeProjectile.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(StakeProjectile);

void StakeProjectile::DestroyProjectile(Monster& monster) {
  if (!StickInto(monster)) ThrowableProjectile::DestroyProjectile(monster);
}

}  // namespace korvath
