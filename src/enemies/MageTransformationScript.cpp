/*
 * On a collision with an object tagged as a monster, sends it the TurnToSheep message by name,
 * without needing the monster's type.
 */
#include "enemies/MageTransformationScript.h"

#include "core/Tags.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(MageTransformationScript);

void MageTransformationScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.gameObject && collision.gameObject->CompareTag(Tags::Monster))
    collision.gameObject->SendMessage("TurnToSheep");
}

}  // namespace korvath
