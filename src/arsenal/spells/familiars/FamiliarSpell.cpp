/*
 * Makes a spell's familiar, joins it to the hero's chain, and destroys it together with the spell.
 */
#include "arsenal/spells/familiars/FamiliarSpell.h"

#include "arsenal/spells/familiars/FlyingFollower.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"

namespace korvath {

void FamiliarSpell::Summon(const Ref<FlyingFollower>& original, glm::vec3 offset) {
  CharacterController* hero = Owner();
  if (!original || !hero) return;
  FlyingFollower& made = Instantiate(*original, GetTransform().Position() + offset);
  _familiar = &made;
  hero->FlyingFollowers.emplace_back(made);
  // Must follow the append: the new size is the familiar's one-based place, so the third gets 3.
  made.Initialize(*hero, *this, static_cast<int>(hero->FlyingFollowers.size()));
}

void FamiliarSpell::OnDestroy() {
  if (_familiar) Destroy(_familiar->GetGameObject());
}

}  // namespace korvath
