#include "level/LockedChestLight.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(LockedChestLight);

void LockedChestLight::Start() { GameController::Reset.Add(this, &LockedChestLight::GameControllerOnReset); }

void LockedChestLight::OnDestroy() { GameController::Reset.Remove(this, &LockedChestLight::GameControllerOnReset); }

void LockedChestLight::OnBecameVisible() { _isVisible = true; }

void LockedChestLight::OnBecameInvisible() { DestroyLight(); }

void LockedChestLight::GameControllerOnReset() {
  if (!_isVisible) DestroyLight();
}

void LockedChestLight::DestroyLight() {
  // The beam sits on a child set back behind the chest; the light is its parent.
  Transform* parent = GetTransform().Parent();
  Destroy(parent ? &parent->GetGameObject() : &GetGameObject());
}

}  // namespace korvath
