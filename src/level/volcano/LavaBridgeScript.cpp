/*
 * The hero's touch only sets `IsFalling`; the fixed step does the sinking, with one countdown and
 * one index walking through `Blocks`. `IsFallingEnd` then stops the walk until Reset clears both
 * flags.
 */
#include "level/volcano/LavaBridgeScript.h"

#include "core/Layers.h"
#include "level/volcano/LavaBridgeBlockScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(LavaBridgeScript);

void LavaBridgeScript::Describe(Fields& fields) {
  fields("BlocFallStep", BlocFallStep).Above(0);
  fields("Blocks", Blocks).NotEmpty();
}

// A fresh bridge waits one full step before its first slab, unlike one that Reset has left at 0.
void LavaBridgeScript::Start() { _curBlocFallStep = BlocFallStep; }

void LavaBridgeScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero) IsFalling = true;
}

void LavaBridgeScript::FixedUpdate() {
  if (!IsFalling || IsFallingEnd || !GameController::isGameStarted) return;
  _curBlocFallStep -= Time::DeltaTime();
  if (_curBlocFallStep > 0) return;
  // The index stays in range because `Blocks` is declared not empty and the last slab sets it back
  // to 0. An empty reference still uses up its turn, so the rhythm holds.
  if (LavaBridgeBlockScript* block = Blocks[static_cast<size_t>(_curBlockNum)].Get()) block->DropDown();
  if (_curBlockNum + 1 >= static_cast<int>(Blocks.size())) {
    _curBlocFallStep = 0;
    IsFallingEnd = true;
    _curBlockNum = 0;
  } else {
    ++_curBlockNum;
    _curBlocFallStep = BlocFallStep;
  }
}

void LavaBridgeScript::Reset() {
  _curBlocFallStep = 0;
  _curBlockNum = 0;
  IsFalling = false;
  IsFallingEnd = false;
  for (const Ref<LavaBridgeBlockScript>& block : Blocks)
    if (block) block->ReturnToStart();
}

}  // namespace korvath
