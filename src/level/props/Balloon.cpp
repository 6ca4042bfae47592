/*
 * Lends the balloon's night sprites to DayNightController for as long as the balloon exists: Awake
 * adds them and OnDestroy takes the same ones out.
 */
#include "level/props/Balloon.h"

#include "level/DayNightController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"

namespace korvath {

KORVATH_COMPONENT(Balloon);

void Balloon::Describe(Fields& fields) { fields("_nightSprites", _nightSprites).NotEmpty(); }

std::vector<SpriteRenderer*> Balloon::NightSprites() const {
  std::vector<SpriteRenderer*> renderers;
  // Empty references are dropped here, so the controller is handed only non-null pointers.
  for (const Ref<SpriteRenderer>& sprite : _nightSprites)
    if (sprite) renderers.push_back(sprite.Get());
  return renderers;
}

void Balloon::Awake() { DayNightController::AddNightBaloonsSpriteRenderers(NightSprites()); }

void Balloon::OnDestroy() { DayNightController::RemoveNightBaloonsSpriteRenderers(NightSprites()); }

}  // namespace korvath
