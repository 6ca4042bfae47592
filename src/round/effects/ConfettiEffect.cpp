/*
 * Plays a list of particle systems when the hero it is tied to dashes or uses a magic spear. Awake
 * subscribes to two events that report for every hero, the handlers filter by hero and, for
 * spells, by type, and Burst does the playing.
 */
#include "round/effects/ConfettiEffect.h"

#include "arsenal/spells/Scroll.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(ConfettiEffect);

void ConfettiEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterController", _characterController);
  fields("_particleSystems", _particleSystems).NotEmpty();
}

void ConfettiEffect::Awake() {
  CharacterController::Dashed.Add(this, &ConfettiEffect::CharacterControllerOnDashed);
  CharacterController::SpellUsed.Add(this, &ConfettiEffect::CharacterControllerOnSpellUsed);
}

// The events belong to the class and not to one hero, so they outlast this component; each Add in
// Awake needs its Remove here.
void ConfettiEffect::OnDestroy() {
  CharacterController::Dashed.Remove(this, &ConfettiEffect::CharacterControllerOnDashed);
  CharacterController::SpellUsed.Remove(this, &ConfettiEffect::CharacterControllerOnSpellUsed);
}

void ConfettiEffect::CharacterControllerOnDashed(CharacterController& hero) {
  if (&hero == _characterController.Get()) Burst();
}

void ConfettiEffect::CharacterControllerOnSpellUsed(CharacterController& hero, Scroll& spell) {
  if (&hero == _characterController.Get() && spell.SpellType() == SpellType::MagicSpear) Burst();
}

void ConfettiEffect::Burst() {
  for (const Ref<ParticleSystem>& system : _particleSystems)
    if (system) system->Play();
}

}  // namespace korvath
