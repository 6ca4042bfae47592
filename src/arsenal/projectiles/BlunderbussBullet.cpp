/*
 * Registers the pellet and answers a hit by destroying its object, whichever monster was struck.
 */
#include "arsenal/projectiles/BlunderbussBullet.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(BlunderbussBullet);

void BlunderbussBullet::DestroyProjectile(Monster& /*monster*/) { Destroy(GetGameObject()); }

}  // namespace korvath
