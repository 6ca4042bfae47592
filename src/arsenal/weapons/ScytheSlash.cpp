/*
 * Sizes a slash by level, gives it a fixed life and passes the monsters it enters to its scythe.
 * The spawner has to call Initialize, which sets the scythe link and schedules the removal.
 */
#include "arsenal/weapons/ScytheSlash.h"

#include "arsenal/weapons/MeleeHitArea.h"
#include "arsenal/weapons/ScytheWeapon.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(ScytheSlash);

namespace {
constexpr float kGrowth = 0.07f;  // per level above 1
}

void ScytheSlash::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_lifeTime", _lifeTime).Above(0);
}

void ScytheSlash::Initialize(ScytheWeapon& weapon, int level) {
  _weapon = weapon;
  // Level 1 keeps the scale it was made with; level 3 gives 1 + 0.07 * 2 = 1.14 times.
  GetTransform().SetLocalScale(GetTransform().LocalScale() * (1 + kGrowth * static_cast<float>(level - 1)));
  Destroy(GetGameObject(), _lifeTime);
}

void ScytheSlash::OnTriggerEnter2D(Collider2D& other) {
  Monster* monster = MeleeHitArea(other);
  // A slash that outlives its scythe (the hero was replaced) strikes nothing.
  if (monster && _weapon) _weapon->Attack(monster);
}

}  // namespace korvath
