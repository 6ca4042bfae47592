/*
 * Spawns up to six companions at fixed offsets from its own position, binds them to the hero and
 * keeps references to the copies. AdjustColor tints those copies and not the templates, so it has
 * nothing to colour until Start has run. OnDestroy destroys the same copies.
 */
#include "round/effects/EffectController.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/CommonCharactersParameters.h"
#include "round/effects/BlackCloudScript.h"
#include "round/effects/BlessEffectScript.h"
#include "round/effects/Crown.h"
#include "round/effects/PiggyCoinEffectScript.h"
#include "round/effects/RomantikHeartScript.h"
#include "round/effects/TowerGuardScript.h"

namespace korvath {

KORVATH_COMPONENT(EffectController);

void EffectController::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("Player", Player);
  fields("BlackCloud", BlackCloud).Optional();
  fields("Crown", Crown).Optional();
  fields("Bless", Bless).Optional();
  fields("Heart", Heart).Optional();
  fields("TowerGuard", TowerGuard).Optional();
  fields("PiggyCoin", PiggyCoin).Optional();
}

void EffectController::Start() {
  const glm::vec3 at = GetTransform().Position();
  if (BlackCloud) {
    _newBlackCloud = &Instantiate(*BlackCloud, at + glm::vec3(0, 3, -1));
    _newBlackCloud->Character = Player;
  }
  if (Crown) {
    // The small z offsets set the depth: the crown gets -0.001 and the tower guard 0.001, which
    // puts them on opposite sides of this object.
    _newCrowm = &Instantiate(*Crown, at + glm::vec3(0, 1, -0.001f));
    _newCrowm->Character = Player;
  }
  if (Bless) {
    _newBless = &Instantiate(*Bless, at);
    _newBless->Player = Player;
  }
  if (Heart) {
    _newHeart = &Instantiate(*Heart, at + glm::vec3(-0.5f, 1.4f, 0));
    // Initialize takes a reference, so an empty Player has to be ruled out first; the other
    // companions are handed the Ref itself, empty or not.
    if (Player) _newHeart->Initialize(*Player);
  }
  if (TowerGuard) {
    _newTowerGuard = &Instantiate(*TowerGuard, at + glm::vec3(0, 1, 0.001f));
    _newTowerGuard->Player = Player;
  }
  if (PiggyCoin) {
    _newPiggyCoin = &Instantiate(*PiggyCoin, at + glm::vec3(0, 1, 0.1f));
    _newPiggyCoin->Character = Player;
  }
}

void EffectController::AdjustColor(const WorldColorParameters& colorParameters) {
  // Takes the sprite from the named child if a name is given, otherwise from the companion's own
  // object; a missing companion, child or sprite is skipped.
  auto tint = [&](Component* companion, const char* child) {
    if (!companion) return;
    GameObject* object = &companion->GetGameObject();
    if (child) {
      Transform* found = object->GetTransform().Find(child);
      object = found ? &found->GetGameObject() : nullptr;
    }
    if (SpriteRenderer* sprite = object ? object->GetComponentInChildren<SpriteRenderer>() : nullptr)
      sprite->SetColor(colorParameters.CharacterColor());
  };
  tint(_newBlackCloud.Get(), nullptr);
  // The crown alone is searched from a named child, which keeps the tint to a sprite at or under
  // CrownSprite.
  tint(_newCrowm.Get(), "CrownSprite");
  tint(_newHeart.Get(), nullptr);
  tint(_newTowerGuard.Get(), nullptr);
  tint(_newPiggyCoin.Get(), nullptr);
}

void EffectController::OnDestroy() {
  // The casts give the braced list one element type, without which the loop would not compile. An
  // empty reference, as for a companion the template did not name, is skipped.
  for (Component* companion :
       {static_cast<Component*>(_newBlackCloud.Get()), static_cast<Component*>(_newCrowm.Get()),
        static_cast<Component*>(_newBless.Get()), static_cast<Component*>(_newHeart.Get()),
        static_cast<Component*>(_newTowerGuard.Get()), static_cast<Component*>(_newPiggyCoin.Get())})
    if (companion) Destroy(companion->GetGameObject());
}

}  // namespace korvath
