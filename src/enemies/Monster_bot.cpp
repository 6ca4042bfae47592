#include "enemies/Monster_bot.h"

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Monster_bot);

namespace {
constexpr float kWallAfter = 0.3f;  // seconds of flight before a wall under the feet counts as ground
}  // namespace

void Monster_bot::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Monster", Monster);
}

void Monster_bot::OnTriggerEnter2D(Collider2D& other) {
  _objName = other.GetGameObject().Name();
  // Only the flag: the orc's wait on the ground starts from whatever its timer holds, and it stays airborne.
  if (_objName == "Wall" && Monster && Monster->JumpTime > kWallAfter) Monster->isGrounded = true;
}

}  // namespace korvath
