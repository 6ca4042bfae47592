/*
 * Drops the planks in Blocks one by one on a timer. A hero entering the trigger sets IsFalling;
 * FixedUpdate then counts down and frees the plank at _curBlockNum each time the step runs out,
 * until the last one ends the fall. Reset puts the planks, flags and index back to the beginning.
 */
#include "level/BridgeScript.h"

#include "core/ExtentionMethods.h"
#include "core/Layers.h"
#include "level/BridgeBlockScript.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(BridgeScript);

void BridgeScript::Describe(Fields& fields) {
  fields("BlocFallStep", BlocFallStep).AtLeast(0);
  fields("Blocks", Blocks).NotEmpty();
}

void BridgeScript::Start() { _curBlocFallStep = BlocFallStep; }

void BridgeScript::OnTriggerEnter2D(Collider2D& other) {
  if (other.GetGameObject().Layer() == Layer::Hero && !IsFalling) IsFalling = true;
}

void BridgeScript::FixedUpdate() {
  // A hero who enters before the round has started arms the bridge, but the countdown waits for
  // the start.
  if (!IsFalling || IsFallingEnd || !GameController::isGameStarted) return;
  _curBlocFallStep -= Time::FixedDeltaTime();
  if (_curBlocFallStep > 0) return;
  // An empty slot drops nothing yet still uses up its turn.
  if (BridgeBlockScript* plank = Blocks[static_cast<size_t>(_curBlockNum)].Get())
    if (auto* body = plank->GetComponent<Rigidbody2D>()) body->SetIsKinematic(false);
  if (_curBlockNum + 1 >= static_cast<int>(Blocks.size())) {
    _curBlocFallStep = 0;
    // The end state is complete before Destroyed is raised, so a listener that calls Reset does
    // not have its work overwritten.
    IsFallingEnd = true;
    _curBlockNum = 0;
    ExtentionMethods::SafeInvoke(Destroyed, *this);
    return;
  }
  ++_curBlockNum;
  _curBlocFallStep = BlocFallStep;
}

void BridgeScript::Reset() {
  _curBlocFallStep = 0;
  _curBlockNum = 0;
  IsFalling = false;
  IsFallingEnd = false;
  for (const Ref<BridgeBlockScript>& plank : Blocks) {
    if (!plank) continue;
    if (auto* body = plank->GetComponent<Rigidbody2D>()) {
      // A fallen plank still carries speed and spin; both are cleared so that it hangs still once
      // it is back.
      body->SetVelocity({0, 0});
      body->SetAngularVelocity(0);
      body->SetIsKinematic(true);
    }
    plank->ReturnToStart();
  }
}

}  // namespace korvath
