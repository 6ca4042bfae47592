#include "arsenal/spells/GreatHelm.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(GreatHelm);

namespace {
constexpr float kLasts = 5;
}

void GreatHelm::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_greatHelm", _greatHelm);
  fields("_collider", _collider);
}

void GreatHelm::Cast() {
  CoroutinesHolder::Stop(_hidePointer);
  Show(_greatHelm, true);
  Play("GreatHelmCast");
  SetBreak(_animator.Get(), false);
}

// Fired by the spell button the hold never showed the helm, so the strike shows it itself and clears "Break".
void GreatHelm::Use() {
  IsReady = false;
  Show(_greatHelm, true);
  SetBreak(_animator.Get(), false);
  Play("GreatHelmUse");
  InterruptLater(kLasts);
  Show(_collider, true);
  Scroll::Use();
  KillCounter = 0;
}

void GreatHelm::Interrupt() {
  Show(_collider, false);
  SetBreak(_animator.Get(), true);
  HideLater(_hidePointer, _greatHelm, 1);
  ReadyIfEnergy();
}

void GreatHelm::Cancel() { CoroutinesHolder::Stop(_hidePointer); }

}  // namespace korvath
