/*
 * Swaps the gold for one instance of Coin at the same position when a collider on the hero layer
 * enters; with no Coin set, the touch does nothing and the gold stays.
 */
#include "level/FlGoldScript.h"

#include "core/Layers.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(FlGoldScript);

void FlGoldScript::Describe(Fields& fields) { fields("Coin", Coin); }

void FlGoldScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != Layer::Hero || !Coin) return;
  Instantiate(*Coin, GetTransform().Position(), nullptr);
  Destroy(GetGameObject());
}

}  // namespace korvath
