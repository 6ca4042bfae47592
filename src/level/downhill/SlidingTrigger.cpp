/*
 * Sets the sliding flag on a hero who enters the trigger; other layers are ignored, and since
 * nothing here clears the flag, entering again changes nothing.
 */
#include "level/downhill/SlidingTrigger.h"

#include "core/Layers.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(SlidingTrigger);

void SlidingTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero) return;
  if (auto* hero = other.GetComponent<CharacterController>()) hero->Sliding = true;
}

}  // namespace korvath
