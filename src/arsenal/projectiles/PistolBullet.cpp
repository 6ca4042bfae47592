/*
 * Removes the bullet's object with no delay on a hit, where the base postpones it.
 */
#include "arsenal/projectiles/PistolBullet.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(PistolBullet);

void PistolBullet::DestroyProjectile(Monster& /*monster*/) { Destroy(GetGameObject()); }

}  // namespace korvath
