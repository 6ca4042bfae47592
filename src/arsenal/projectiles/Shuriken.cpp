/*
 * Sticks the shuriken in its monster and switches its animation to Idle; before Start has stored
 * the transform there is nothing to attach, so the base's removal applies.
 */
#include "arsenal/projectiles/Shuriken.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(Shuriken);

void Shuriken::Describe(Fields& fields) {
  ThrowableProjectile::Describe(fields);
  fields("_animator", _animator).Optional();
}

void Shuriken::DestroyProjectile(Monster& monster) {
  if (!CachedTransform()) {
    ThrowableProjectile::DestroyProjectile(monster);
    return;
  }
  StickInto(monster);
  if (_animator) _animator->Play("Idle", true);
}

}  // namespace korvath
