/*
 * Runs the fire-breathing spell in two stages: the hold shows the head, and the release opens a
 * damage window that a timed `Interrupt` closes. `Use` clears `IsReady` after spending the energy,
 * and `Interrupt` gives it back if enough energy is left for another cast.
 */
#include "arsenal/spells/DragonHeadScroll.h"

#include "core/CoroutinesHolder.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "round/CharacterController.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(DragonHeadScroll);

void DragonHeadScroll::Describe(Fields& fields) {
  HeldSpell::Describe(fields);
  fields("_dragonHead", _dragonHead);
  fields("_fire", _fire);
  fields("_collider", _collider);
  fields("_useTime", _useTime).Above(0);
}

void DragonHeadScroll::Cast() {
  // The last `Interrupt` may still have its one-second hide pending, which would blank the head in
  // the middle of this new hold.
  CoroutinesHolder::Stop(_hidePointer);
  Show(_dragonHead, true);
  Play("DragonHeadV3");
  SetBreak(_animator.Get(), false);
}

void DragonHeadScroll::Use() {
  Scroll::Use();
  Show(_dragonHead, true);
  SetBreak(_animator.Get(), false);
  IsReady = false;
  Play("DragonHeadFire");
  InterruptLater(_useTime);  // an earlier use's interrupt still ends a second use early
  StartPulse(_collider);
  if (_fire) _fire->GetGameObject().SetActive(true);
  Show(_collider, true);
  KillCounter = 0;
  UiAudioManager::PlayDragonSound();
  if (CharacterController* hero = Owner()) hero->Jump();
}

void DragonHeadScroll::Interrupt() {
  Show(_collider, false);
  SetBreak(_animator.Get(), true);
  HideLater(_hidePointer, _dragonHead, 1);
  if (_fire) _fire->GetGameObject().SetActive(false);
  ReadyIfEnergy();
  StopPulse();
}

void DragonHeadScroll::Cancel() { CoroutinesHolder::Stop(_hidePointer); }

}  // namespace korvath
