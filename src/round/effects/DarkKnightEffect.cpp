/*
 * Lengthens the particle lifetime of an aura with each monster its hero kills, and switches the
 * aura's object off and on with death and revival. It works wholly from events, joined in Awake
 * and left in OnDestroy.
 */
#include "round/effects/DarkKnightEffect.h"

#include "enemies/Monster.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(DarkKnightEffect);

void DarkKnightEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterController", _characterController);
  fields("_particleSystem", _particleSystem);
  fields("_killMultiplier", _killMultiplier).AtLeast(0);
}

void DarkKnightEffect::Awake() {
  CharacterController::Revived.Add(this, &DarkKnightEffect::CharacterControllerOnRevived);
  CharacterController::Died.Add(this, &DarkKnightEffect::CharacterControllerOnDied);
  Monster::Died.Add(this, &DarkKnightEffect::MonsterOnDied);
}

// The subscriptions end here and not when the object is switched off, since the Revived handler
// has to run on the inactive object to switch it on again.
void DarkKnightEffect::OnDestroy() {
  CharacterController::Revived.Remove(this, &DarkKnightEffect::CharacterControllerOnRevived);
  CharacterController::Died.Remove(this, &DarkKnightEffect::CharacterControllerOnDied);
  Monster::Died.Remove(this, &DarkKnightEffect::MonsterOnDied);
}

// Any hero's death and revive: only one hero is ever in the round.
void DarkKnightEffect::CharacterControllerOnDied(CharacterController&) { GetGameObject().SetActive(false); }
void DarkKnightEffect::CharacterControllerOnRevived(CharacterController&) { GetGameObject().SetActive(true); }

void DarkKnightEffect::MonsterOnDied(Monster&, GameObject* killer, DeathType) {
  if (!_particleSystem || !_characterController || killer != &_characterController->GetGameObject()) return;
  // Built on the y value and written to both, so the range closes to one number: (1, 2) with a
  // multiplier of 0.5 becomes (2.5, 2.5), then (3, 3).
  const float lifetime = _particleSystem->Lifetime().y + _killMultiplier;
  _particleSystem->SetLifetime({lifetime, lifetime});
}

}  // namespace korvath
