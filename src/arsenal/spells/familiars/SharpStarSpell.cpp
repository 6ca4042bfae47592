/*
 * Summons the sharp star and adds a spin animation to the flight and shots of FlyingFollower.
 */
#include "arsenal/spells/familiars/SharpStarSpell.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(SharpStarSpell);
KORVATH_COMPONENT(SharpStar);
KORVATH_COMPONENT(SharpStarProjectile);

namespace {
constexpr glm::vec3 kStarOffset{0, 0.5f, 0};
}

void SharpStarSpell::Describe(Fields& fields) {
  FamiliarSpell::Describe(fields);
  fields("_starPref", _starPref);
}

void SharpStarSpell::Start() { Summon(_starPref, kStarOffset); }

void SharpStar::Start() {
  // The base start caches the transform, finds the audio source and starts the shot timer; without
  // it the star would never throw by itself.
  FlyingFollower::Start();
  _animator = GetComponent<Animator>();
}

void SharpStar::Shot(bool repeat, bool ultimate) {
  FlyingFollower::Shot(repeat, ultimate);
  // Stands outside the base Shot, whose early return on a closed gate would otherwise skip the
  // spin.
  if (_animator) _animator->Play("Rotation", true);
}

}  // namespace korvath
