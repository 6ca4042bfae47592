/*
 * Counts the hero's dashes and, when the wait has run out, makes a projectile and hands it to the
 * follower on the same object. Awake and OnDestroy add and remove the handler, and the two must
 * stay paired.
 */
#include "arsenal/followers/Shooter.h"

#include "arsenal/followers/Follower.h"
#include "arsenal/followers/HeroFollowerProjectile.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(Shooter);

void Shooter::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_projectile", _projectile);
  fields("_cooldown", _cooldown).AtLeast(0);
  fields("_weaponAnimator", _weaponAnimator).Optional();
}

void Shooter::Awake() {
  _follower = GetComponent<Follower>();
  CharacterController::Dashed.Add(this, &Shooter::CharacterControllerOnDashed);
}

void Shooter::OnDestroy() { CharacterController::Dashed.Remove(this, &Shooter::CharacterControllerOnDashed); }

void Shooter::CharacterControllerOnDashed(CharacterController& hero) {
  // The event is shared by all heroes, so dashes of any but this follower's owner are ignored.
  if (!_follower || _follower->Owner() != &hero) return;
  if (_remainingDashes > 0) {
    --_remainingDashes;
    return;
  }
  if (_projectile) Instantiate(*_projectile).Initialize(*_follower);
  // With a cooldown of 2, dash 1 fires, dashes 2 and 3 count down to 0, and dash 4 fires again.
  _remainingDashes = _cooldown;
  if (_weaponAnimator) _weaponAnimator->Play("Attack", true);
}

}  // namespace korvath
