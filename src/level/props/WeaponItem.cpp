/*
 * Shows a random sprite from its list as soon as it starts, then each Cycle call schedules the
 * next one `kChangeEvery` seconds later.
 */
#include "level/props/WeaponItem.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"

namespace korvath {

KORVATH_COMPONENT(WeaponItem);

namespace {
constexpr float kChangeEvery = 0.8f;
}

void WeaponItem::Describe(Fields& fields) { fields("_weaponSprites", _weaponSprites).NotEmpty(); }

void WeaponItem::Start() { Cycle(); }

// The cycle is bound to the item: it ends when the item goes.
void WeaponItem::Cycle() {
  ChangeSprite();
  Ref<WeaponItem> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kChangeEvery, [self] {
    if (self) self->Cycle();
  });
}

void WeaponItem::ChangeSprite() {
  auto* renderer = GetComponent<SpriteRenderer>();
  if (!renderer || _weaponSprites.empty()) return;
  // The upper bound is exclusive: with 3 sprites the draw gives 0, 1 or 2, each a valid index. An
  // empty list has already returned above, as it leaves nothing to draw from.
  const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(_weaponSprites.size())));
  renderer->SetSprite(_weaponSprites[pick].Get());
}

}  // namespace korvath
