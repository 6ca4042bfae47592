/*
 * Destroys its own object on a collision whose layer is the hero's; contacts with other layers
 * leave the token standing.
 */
#include "level/props/SkillObjScript.h"

#include "core/Layers.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collision2D.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(SkillObjScript);

void SkillObjScript::Describe(Fields& fields) { fields("Skill", Skill); }

void SkillObjScript::OnCollisionEnter2D(const Collision2D& collision) {
  if (collision.layer == Layer::Hero) Destroy(GetGameObject());
}

}  // namespace korvath
