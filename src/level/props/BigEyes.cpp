/*
 * Gives the object one random sprite from its list when it starts, and keeps the authored one if
 * there is no choice.
 */
#include "level/props/BigEyes.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"

namespace korvath {

KORVATH_COMPONENT(BigEyes);

void BigEyes::Describe(Fields& fields) { fields("Sprites", Sprites); }

void BigEyes::Start() {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || Sprites.size() < 2) return;  // one look or none: nothing to draw from
  // The upper bound is exclusive: four sprites give Range(0, 3), so index 0, 1 or 2.
  const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(Sprites.size()) - 1));
  renderer->SetSprite(Sprites[pick].Get());
}

}  // namespace korvath
