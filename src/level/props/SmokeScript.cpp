/*
 * Schedules the destruction of its own object at start, `kLife` seconds ahead, without counting
 * time itself.
 */
#include "level/props/SmokeScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(SmokeScript);

namespace {
constexpr float kLife = 2;
}

void SmokeScript::Start() { Destroy(GetGameObject(), kLife); }

}  // namespace korvath
