/*
 * Moves the biter between its poses: Start fetches the animator that the other methods rely on and
 * opens the jaws of a keeper, KeeperClose shuts them, and Death goes to the idle pose and disables
 * the colliders. A missing animator only skips the animation.
 */
#include "enemies/MonsterBiter.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(MonsterBiter);

void MonsterBiter::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_collider1", _collider1).Optional();
  fields("_collider2", _collider2).Optional();
  fields("_deatTrigger", _deatTrigger).Optional();
  fields("_isKeeper", _isKeeper);
}

void MonsterBiter::Start() {
  _animator = GetComponent<Animator>();
  if (_isKeeper && _animator) _animator->Play("IdleOpened");
}

void MonsterBiter::KeeperClose() {
  if (_animator) _animator->Play("Close");
}

void MonsterBiter::Death() {
  if (_animator) _animator->Play("Idle");
  // The casts give the box and polygon pointers one common type, which the braced list needs; an
  // unset collider arrives as null and is skipped.
  for (Collider2D* collider : {static_cast<Collider2D*>(_collider1.Get()), static_cast<Collider2D*>(_collider2.Get()),
                               static_cast<Collider2D*>(_deatTrigger.Get())})
    if (collider) collider->SetEnabled(false);
}

}  // namespace korvath
