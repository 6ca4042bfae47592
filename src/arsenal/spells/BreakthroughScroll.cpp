/*
 * Shows the lion's head on Cast, starts the hero's charge and the goring collider on Use, and
 * winds both down on Interrupt, the collider before the head.
 */
#include "arsenal/spells/BreakthroughScroll.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"

namespace korvath {

KORVATH_COMPONENT(BreakthroughScroll);

void BreakthroughScroll::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_lionHead", _lionHead);
  fields("_collider", _collider);
}

void BreakthroughScroll::Cast() {
  // A hide still pending from an earlier Interrupt would otherwise blank the head shown here.
  CoroutinesHolder::Stop(_hidePointer);
  Show(_lionHead, true);
  Play("BreakthroughCast");
  SetBreak(_animator.Get(), false);
}

void BreakthroughScroll::Use() {
  Scroll::Use();
  SetBreak(_animator.Get(), false);
  Show(_lionHead, true);
  IsReady = false;
  Play("BreakthroughUse");
  Show(_collider, true);
  if (CharacterController* hero = Owner()) hero->Breakthrough();
  KillCounter = 0;
}

void BreakthroughScroll::Interrupt() {
  // The delayed call can outlive the scroll, so it holds a Ref and tests it before touching any
  // member.
  Ref<BreakthroughScroll> self(this);
  CoroutinesHolder::Instance().AfterSeconds(0.2f, [self] {
    if (!self) return;
    Show(self->_collider, false);
    SetBreak(self->_animator.Get(), true);
  });
  HideLater(_hidePointer, _lionHead, 1);
  ReadyIfEnergy();
}

void BreakthroughScroll::Cancel() { CoroutinesHolder::Stop(_hidePointer); }

}  // namespace korvath
