#pragma once
#include "arsenal/spells/Scroll.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class GameObject;

/// The shape the hero-held spells share: a look shown on the hero during the hold and the strike, a damage
/// collider switched on for the strike, an animator with a "Break" flag, and the pending steps a spell must
/// drop when it goes (each spell's own handles, stopped in `Cancel`).
class HeldSpell : public Scroll {
 public:
  void BreakCast() override { SetBreak(_animator.Get(), true); }

 protected:
  void Start() override;
  void OnDestroy() override;
  /// Stops every pending step the spell holds.
  virtual void Cancel() = 0;

  void Play(const char* state) const;
  static void Show(const Ref<GameObject>& part, bool shown);
  /// Hides `part` after `seconds` through `handle`.
  void HideLater(RoutineHandle& handle, const Ref<GameObject>& part, float seconds);
  /// Calls `Interrupt` after `seconds`: through `handle` when given, else a delay that cannot be cut short.
  void InterruptLater(float seconds, RoutineHandle* handle = nullptr);
  /// From 0.2 s on, switches `collider` off and on every 0.2 s, so monsters already inside are struck again.
  void StartPulse(const Ref<GameObject>& collider);
  void StopPulse();

  Ref<Animator> _animator;
  RoutineHandle _hitInterruptor;
};

}  // namespace korvath
