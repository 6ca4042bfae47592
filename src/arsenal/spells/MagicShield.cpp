#include "arsenal/spells/MagicShield.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(MagicShield);

namespace {
constexpr float kLasts = 5;
}

void MagicShield::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_shield", _shield);
  fields("_spikes", _spikes);
  fields("_collider", _collider);
}

void MagicShield::Cast() {
  Show(_shield, true);
  Play("MagicShieldCast");
  SetBreak(_animator.Get(), false);
}

// Fired by the spell button the hold never showed the shield, so the strike shows it itself and clears "Break".
void MagicShield::Use() {
  Show(_shield, true);
  Show(_spikes, true);
  SetBreak(_animator.Get(), false);
  Play("MagicShieldUse");
  InterruptLater(kLasts);
  Show(_collider, true);
  KillCounter = 0;
  Scroll::Use();
}

void MagicShield::Interrupt() {
  Show(_collider, false);
  SetBreak(_animator.Get(), true);
  Ref<GameObject> shield = _shield;
  CoroutinesHolder::Instance().AfterSeconds(1, [shield] { Show(shield, false); });
  Show(_spikes, false);
}

void MagicShield::Cancel() {}

}  // namespace korvath
