/*
 * Drives a spell with no `Interrupt` of its own: `Use` itself books the sword's hiding one second
 * after the slash, and readiness rests on the energy check in `Scroll::Use` alone.
 */
#include "arsenal/spells/GreatSwordScroll.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/GameplayCamera.h"

namespace korvath {

KORVATH_COMPONENT(GreatSwordScroll);

void GreatSwordScroll::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_sword", _sword);
}

void GreatSwordScroll::Cast() {
  CoroutinesHolder::Stop(_hidePointer);
  Show(_sword, true);
  Play("GreatSwordCast");
  SetBreak(_animator.Get(), false);
}

void GreatSwordScroll::Use() {
  Scroll::Use();
  Show(_sword, true);
  SetBreak(_animator.Get(), false);
  Play("GreatSwordSlash");
  HideLater(_hidePointer, _sword, 1);
  Ref<GreatSwordScroll> self(this);
  // This delay has no handle, so `Cancel` can't stop it; the shake comes even if the spell is
  // gone, and only the sound needs `self`.
  CoroutinesHolder::Instance().AfterSeconds(0.1f, [self] {
    GameplayCamera::Shake();
    if (self) self->PlaySound();
  });
  KillCounter = 0;
}

void GreatSwordScroll::Cancel() { CoroutinesHolder::Stop(_hidePointer); }

}  // namespace korvath
