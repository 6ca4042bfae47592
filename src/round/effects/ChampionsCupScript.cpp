/*
 * Checks the Player reference at each fixed step and destroys the object this component sits on
 * once that reference is empty.
 */
#include "round/effects/ChampionsCupScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ChampionsCupScript);

void ChampionsCupScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Player", Player);
}

void ChampionsCupScript::FixedUpdate() {
  if (!Player) Destroy(GetGameObject());
}

}  // namespace korvath
