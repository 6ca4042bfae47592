/*
 * Listens for opened chests and, when its own hero opened one, spawns three kittens scattered
 * round it. From then on each kitten is driven by its own KittenScript, and no reference to it is
 * kept here.
 */
#include "round/effects/KittenEffect.h"

#include "level/ChestScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/support/Random.h"
#include "round/CharacterController.h"
#include "round/effects/KittenScript.h"

namespace korvath {

KORVATH_COMPONENT(KittenEffect);

namespace {
constexpr int kKittens = 3;
constexpr float kSpread = 0.7f;  // units round the chest in x and y
}  // namespace

void KittenEffect::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterController", _characterController);
  fields("_kitten", _kitten);
}

void KittenEffect::Awake() { ChestScript::Opened.Add(this, &KittenEffect::ChestOnOpened); }
// The Opened event belongs to the class and outlasts this component, so the handler has to be
// withdrawn here.
void KittenEffect::OnDestroy() { ChestScript::Opened.Remove(this, &KittenEffect::ChestOnOpened); }

void KittenEffect::ChestOnOpened(ChestScript& chest, CharacterController& characterController, WeaponType) {
  // The event is shared by all chests and openers, so the opener is compared by address.
  if (&characterController != _characterController.Get() || !_kitten) return;
  const glm::vec3 at = chest.GetTransform().Position();
  for (int i = 0; i < kKittens; ++i)
    Instantiate(*_kitten, at + glm::vec3(Random::Range(-kSpread, kSpread), Random::Range(-kSpread, kSpread), 0));
}

}  // namespace korvath
