/*
 * Supplies the timed steps of the spells shown on the hero, all run by `CoroutinesHolder` and so
 * able to come due after the spell is gone. The callbacks hold `Ref`s and check them before use,
 * while `OnDestroy` stops the pulse and has the subclass drop its own handles.
 */
#include "arsenal/spells/HeldSpell.h"

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace korvath {

namespace {
constexpr float kPulse = 0.2f;
}

void HeldSpell::Start() {
  Scroll::Start();
  _animator = GetComponent<Animator>();
}

void HeldSpell::Play(const char* state) const {
  if (_animator) _animator->Play(state, true);
}

void HeldSpell::Show(const Ref<GameObject>& part, bool shown) {
  if (part) part->SetActive(shown);
}

void HeldSpell::HideLater(RoutineHandle& handle, const Ref<GameObject>& part, float seconds) {
  // Copied because `part` may refer to a field of the spell, which can be destroyed before the
  // delay ends.
  Ref<GameObject> target = part;
  CoroutinesHolder::AfterSeconds(handle, seconds, [target] { Show(target, false); });
}

void HeldSpell::InterruptLater(float seconds, RoutineHandle* handle) {
  Ref<HeldSpell> self(this);
  auto interrupt = [self] {
    if (self) self->Interrupt();
  };
  if (handle)
    CoroutinesHolder::AfterSeconds(*handle, seconds, interrupt);
  else
    CoroutinesHolder::Instance().AfterSeconds(seconds, interrupt);
}

void HeldSpell::StartPulse(const Ref<GameObject>& collider) {
  Ref<HeldSpell> self(this);
  Ref<GameObject> target = collider;
  CoroutinesHolder::AfterSeconds(_hitInterruptor, kPulse, [self, target] {
    if (!self) return;
    Show(target, false);
    Show(target, true);
    // Each step books the next through `_hitInterruptor`, so stopping that one handle ends the
    // whole chain.
    self->StartPulse(target);
  });
}

void HeldSpell::StopPulse() { CoroutinesHolder::Stop(_hitInterruptor); }

void HeldSpell::OnDestroy() {
  StopPulse();
  Cancel();
}

}  // namespace korvath
