/*
 * Runs a timed swing: `Use` turns on the axes, the trails and the pulsing collider, and
 * `Interrupt` ends it two seconds later. The end plays a stop state of its own instead of raising
 * "Break", and the axes stay up one second longer than the trails and the collider.
 */
#include "arsenal/spells/HasherScroll.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(HasherScroll);

namespace {
constexpr float kSwing = 2;
}

void HasherScroll::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_axes", _axes);
  fields("_trails", _trails).Optional();
  fields("_collider", _collider);
  fields("_spinSource", _spinSource).Optional();
}

void HasherScroll::Update() {
  if (_spinSource) _spinSource->SetMute(GameData::Settings::IsSoundsTurnedOff());
}

void HasherScroll::Cast() {
  CoroutinesHolder::Stop(_interruptPointer2);
  Show(_axes, true);
  Play("HasherCast");
  SetBreak(_animator.Get(), false);
}

void HasherScroll::Use() {
  Scroll::Use();
  Show(_axes, true);
  SetBreak(_animator.Get(), false);
  Play("HasherSwing");
  // Booked through a handle so that `Cancel` can drop it; until it runs, the pulse re-arms the
  // collider about nine times, at roughly 0.2, 0.4 and so on to 1.8 s.
  InterruptLater(kSwing, &_interruptPointer);
  StartPulse(_collider);
  KillCounter = 0;
  Show(_collider, true);
  Show(_trails, true);
}

void HasherScroll::Interrupt() {
  Show(_collider, false);
  HideLater(_interruptPointer2, _axes, 1);
  Show(_trails, false);
  Play("HasherFStop");
  StopPulse();
}

void HasherScroll::Cancel() {
  CoroutinesHolder::Stop(_interruptPointer);
  CoroutinesHolder::Stop(_interruptPointer2);
}

}  // namespace korvath
