/*
 * Passes the hero's entry into a trigger on to the linked monster's Detonate. Without a link
 * nothing happens, and entries from other layers are ignored.
 */
#include "enemies/KamikazeTrigger.h"

#include "core/Layers.h"
#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(KamikazeTrigger);

void KamikazeTrigger::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Kamikaze", Kamikaze);
}

void KamikazeTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero && Kamikaze) Kamikaze->Detonate();
}

}  // namespace korvath
