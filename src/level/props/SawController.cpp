/*
 * Runs an endless up and down cycle by delayed calls instead of a per-frame update: after
 * `_startDelay` the saw goes up, and from then on GoUp and GoDown each play their clip and
 * schedule the other.
 */
#include "level/props/SawController.h"

#include "core/CoroutinesHolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(SawController);

void SawController::Describe(Fields& fields) {
  fields("_animator", _animator);
  fields("_pauseBot", _pauseBot).AtLeast(0);
  fields("_pauseTop", _pauseTop).AtLeast(0);
  fields("_startDelay", _startDelay).AtLeast(0);
}

void SawController::Play(const char* state) {
  if (_animator) _animator->Play(state, true);
}

// The cycle is bound to the saw: it ends when the saw goes.
void SawController::Start() {
  Ref<SawController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_startDelay, [self] {
    if (self) self->GoUp();
  });
}

void SawController::GoUp() {
  Play("Up");
  Ref<SawController> self(this);
  // The pause counts from the moment "Up" is started, not from its end: at 1 the saw is sent down
  // one second after it began to rise.
  CoroutinesHolder::Instance().AfterSeconds(_pauseTop, [self] {
    if (self) self->GoDown();
  });
}

void SawController::GoDown() {
  Play("Down");
  Ref<SawController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(_pauseBot, [self] {
    if (self) self->GoUp();
  });
}

}  // namespace korvath
