/*
 * A countdown links the drop to its splash: DropDown arms `_curTimer`, Update runs it down and
 * splashes in the frame where it reaches zero, and ReturnToStart disarms it so that a reset slab
 * does not splash late.
 */
#include "level/volcano/LavaBridgeBlockScript.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(LavaBridgeBlockScript);

namespace {
constexpr int kSplash = 50;
}

void LavaBridgeBlockScript::Describe(Fields& fields) {
  fields("_animator", _animator);
  fields("_particles", _particles).Optional();
  fields("_timer", _timer).AtLeast(0);
}

void LavaBridgeBlockScript::DropDown() {
  if (_animator) _animator->Play("DropDown", true);
  _curTimer = _timer;
}

void LavaBridgeBlockScript::Update() {
  // Zero or below means disarmed, which keeps the splash to one per drop; a `_timer` of 0 never
  // arms it.
  if (_curTimer <= 0) return;
  _curTimer -= Time::DeltaTime();
  if (_curTimer <= 0) LavaSplash();
}

void LavaBridgeBlockScript::LavaSplash() {
  if (_particles) _particles->Emit(kSplash);
}

void LavaBridgeBlockScript::ReturnToStart() {
  _curTimer = 0;
  if (_animator) _animator->Play("Idle", true);
}

}  // namespace korvath
