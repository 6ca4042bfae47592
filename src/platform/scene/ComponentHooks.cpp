/*
 * Logs a failed hook, adding the object's path and component's type only while the component is
 * alive, since both are read through it.
 */
#include "platform/scene/ComponentHooks.h"

#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {

void ComponentHooks::Report(const Component* component, std::string_view what, std::string_view reason) {
  if (component && Object::IsAlive(component))
    Log::Error("{} ({}): {}: {}", component->GetTransform().Path(), component->Type().name, what, reason);
  else
    Log::Error("{}: {}", what, reason);
}

}  // namespace korvath
