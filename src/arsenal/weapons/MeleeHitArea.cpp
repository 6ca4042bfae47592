/*
 * Sorts a touched object by layer first and by tag second, so the melee hit areas share one rule.
 */
#include "arsenal/weapons/MeleeHitArea.h"

#include "core/Layers.h"
#include "core/Tags.h"
#include "enemies/Monster.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

Monster* MeleeHitArea(Collider2D& other) {
  GameObject& object = other.GetGameObject();
  // Returns even without a Monster component, so the barrel tag is not tested on these layers.
  if (object.Layer() == Layer::MonsterAlt || object.Layer() == Layer::Monster) return object.GetComponent<Monster>();
  if (object.CompareTag(Tags::Tnt)) object.SendMessage("Trig");
  return nullptr;
}

}  // namespace korvath
