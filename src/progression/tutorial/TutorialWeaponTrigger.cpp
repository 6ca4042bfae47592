/*
 * Sorts the hero's arrival by what he holds: with a weapon, both weapon lesson flags are set on
 * the controller and he stays where he is; without one he is moved to the restart point and only
 * the started flag is set.
 */
#include "progression/tutorial/TutorialWeaponTrigger.h"

#include "arsenal/weapons/Weapon.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "progression/tutorial/TutorialLevelController.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(TutorialWeaponTrigger);

void TutorialWeaponTrigger::Describe(Fields& fields) {
  fields("_restartPoint", _restartPoint);
  fields("_controller", _controller);
}

void TutorialWeaponTrigger::OnTriggerEnter2D(Collider2D& other) {
  CharacterController* hero = other.GetGameObject().GetComponent<CharacterController>();
  if (!hero) return;
  const Weapon* held = hero->GetActiveWeapon();
  // Both a missing active weapon and one of type None count as unarmed.
  if (held && held->Type() != WeaponType::None) {
    _controller->IsWeaponTutorialStarted = true;
    _controller->IsWeaponTutorialCompleted = true;
    return;
  }
  hero->GetTransform().SetPosition(_restartPoint->Position());
  _controller->IsWeaponTutorialStarted = true;
}

}  // namespace korvath
