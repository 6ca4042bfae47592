/*
 * Counts ActiveTimer down in Update and deactivates its own object at zero.
 */
#include "ui/TeleportEffectScript.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(TeleportEffectScript);

void TeleportEffectScript::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("ActiveTimer", ActiveTimer).Above(0);
}

// Reloaded on enabling rather than once at start, so an object used again gets its full time.
void TeleportEffectScript::OnEnable() { _curActiveTimer = ActiveTimer; }

void TeleportEffectScript::Update() {
  _curActiveTimer -= Time::DeltaTime();
  if (_curActiveTimer <= 0) GetGameObject().SetActive(false);
}

}  // namespace korvath
