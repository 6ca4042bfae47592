/*
 * Spawns a bird at this object's position whenever the tracked character is bumped, then hands it
 * that character through Initialize as the one to fly home to. It listens to the shared Bumped
 * event from Awake until OnDestroy.
 */
#include "round/effects/NestboxEffect.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Log.h"
#include "round/CharacterController.h"
#include "round/effects/NestboxBird.h"

namespace korvath {

KORVATH_COMPONENT(NestboxEffect);

void NestboxEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterController", _characterController);
  fields("_nestboxBird", _nestboxBird).Optional();
}

void NestboxEffect::Awake() {
  if (!_nestboxBird) Log::Error("Nextbox bird not set!");
  CharacterController::Bumped.Add(this, &NestboxEffect::OnCharacterBumped);
}

void NestboxEffect::OnDestroy() { CharacterController::Bumped.Remove(this, &NestboxEffect::OnCharacterBumped); }

void NestboxEffect::OnCharacterBumped(CharacterController& hero) {
  // Bumped is static and reports whichever character was hit, so bumps of others are dropped here,
  // as are all bumps when no bird is set.
  if (&hero != _characterController.Get() || !_nestboxBird) return;
  Instantiate(*_nestboxBird, GetTransform().Position()).Initialize(hero);
}

}  // namespace korvath
