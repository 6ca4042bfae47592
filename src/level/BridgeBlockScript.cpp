/*
 * Remembers a plank's pose in Awake and restores it on ReturnToStart, for the transform and the
 * physics body alike.
 */
#include "level/BridgeBlockScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(BridgeBlockScript);

void BridgeBlockScript::Awake() {
  _startPos = GetTransform().LocalPosition();
  _startRotation = GetTransform().LocalRotation();
}

void BridgeBlockScript::ReturnToStart() {
  GetTransform().SetLocalPosition(_startPos);
  GetTransform().SetLocalRotation(_startRotation);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    // The stored pose is relative to the parent, while the body takes world values, so they are
    // read back once the local pose is restored.
    const glm::vec3 at = GetTransform().Position();
    body->SetPosition({at.x, at.y});
    body->SetRotation(GetTransform().Rotation());
  }
}

}  // namespace korvath
