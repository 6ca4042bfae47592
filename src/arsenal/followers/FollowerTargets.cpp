/*
 * Finds the monster a collider belongs to: the layer is tested first, so a Monster component on
 * another layer does not count, and the live variant then drops the dead.
 */
#include "arsenal/followers/FollowerTargets.h"

#include "core/Layers.h"
#include "enemies/Monster.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath::FollowerTargets {

Monster* MonsterOf(const Collider2D& other) {
  const GameObject& object = other.GetGameObject();
  if (object.Layer() != Layer::Monster && object.Layer() != Layer::MonsterAlt) return nullptr;
  return object.GetComponent<Monster>();
}

Monster* LiveMonsterOf(const Collider2D& other) {
  Monster* monster = MonsterOf(other);
  return monster && !monster->IsDead ? monster : nullptr;
}

}  // namespace korvath::FollowerTargets
