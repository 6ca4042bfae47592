/*
 * Puts the island back at its saved local position on each enable, waits a random 0.2 to 0.8
 * seconds, then plays one of two clips at even odds; `_isSeaIsland` selects the pair.
 */
#include "level/volcano/IslandScript.h"

#include "platform/animation/Animator.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Random.h"
#include "platform/time/Time.h"

namespace korvath {

KORVATH_COMPONENT(IslandScript);

namespace {
constexpr float kWaitLow = 0.2f, kWaitHigh = 0.8f;
}

void IslandScript::Describe(Fields& fields) {
  fields("_anim", _anim);
  fields("_isSeaIsland", _isSeaIsland);
}

void IslandScript::Awake() { _startPos = GetTransform().LocalPosition(); }

void IslandScript::OnEnable() {
  GetTransform().SetLocalPosition(_startPos);
  DrawWait();
}

void IslandScript::Start() { DrawWait(); }

void IslandScript::DrawWait() { _waitTimer = Random::Range(kWaitLow, kWaitHigh); }

void IslandScript::Update() {
  // A timer at or below zero means the wait is over, so the clip is chosen once and not again
  // until DrawWait sets a new wait.
  if (_waitTimer <= 0) return;
  _waitTimer -= Time::DeltaTime();
  if (_waitTimer > 0 || !_anim) return;
  const bool up = Random::Range(0, 2) == 1;
  if (_isSeaIsland)
    _anim->Play(up ? "SeaIslandUp" : "SeaIslandDown");
  else
    _anim->Play(up ? "SwingingUp" : "Swinging");
}

}  // namespace korvath
