/*
 * Switches one world's scenery parts on or off as the current world changes, through a handler
 * hooked in Awake and unhooked in OnDestroy.
 */
#include "level/WorldScenery.h"

#include "level/LevelController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(WorldScenery);

void WorldScenery::Describe(Fields& fields) {
  fields("_world", _world);
  fields("_parts", _parts).NotEmpty();
}

void WorldScenery::Awake() {
  LevelController::CurrentWorldName().Changed.Add(this, &WorldScenery::CurrentWorldNameOnChanged);
  _hooked = true;
  // Applies the world that is already current, so the parts need not wait for the next change to
  // be right.
  CurrentWorldNameOnChanged(LevelController::CurrentWorldName().Value());
}

void WorldScenery::OnDestroy() {
  if (_hooked) LevelController::CurrentWorldName().Changed.Remove(this, &WorldScenery::CurrentWorldNameOnChanged);
}

void WorldScenery::CurrentWorldNameOnChanged(WorldName world) {
  for (const Ref<GameObject>& part : _parts)
    if (part) part->SetActive(world == _world);
}

}  // namespace korvath
