/*
 * Saves the local position on waking and puts it back on each enable, so Awake has to run before
 * the first OnEnable.
 */
#include "level/volcano/IslandHorizontalMovementScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(IslandHorizontalMovementScript);

void IslandHorizontalMovementScript::Awake() { _startPos = GetTransform().LocalPosition(); }

void IslandHorizontalMovementScript::OnEnable() { GetTransform().SetLocalPosition(_startPos); }

}  // namespace korvath
