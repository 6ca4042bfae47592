/*
 * Watches one block of ice at a time, from the trigger contact that picks it up until it is
 * broken, passed or lost, or the hero dies. Update turns the hero's distance into a time scale; a
 * dash ends the slowing but not the watch. Each ending goes through Forget before the outcome is
 * announced, so listeners find no block tracked.
 */
#include "progression/tutorial/IceObstacleTutorialTracker.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "core/ExtentionMethods.h"
#include "level/downhill/DestroyableIce.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(IceObstacleTutorialTracker);

void IceObstacleTutorialTracker::Describe(Fields& fields) {
  fields("_boxCollider", _boxCollider).Optional();
  fields("_criticalRange", _criticalRange).Above(0);
  fields("_tutorialHintRange", _tutorialHintRange);
}

bool IceObstacleTutorialTracker::IsTracking() const { return static_cast<bool>(_iceObstacle); }

void IceObstacleTutorialTracker::DashRequested() {
  // After a real dash the block is still watched for its outcome, so the request changes nothing.
  if (!_iceObstacle || _isDashed) return;
  Forget();
  ExtentionMethods::SafeInvoke(ObstacleDefeated, false);
}

void IceObstacleTutorialTracker::OnEnable() {
  // _isSlowing is not reset here: a slowdown that a pause kept from being undone is still owed,
  // and Update gives it back.
  _iceObstacle = {};
  _isCriticalRangeReached = false;
  _isDashed = false;
}

void IceObstacleTutorialTracker::OnDisable() { Forget(); }

void IceObstacleTutorialTracker::OnTriggerEnter2D(Collider2D& other) {
  const CharacterController* hero = GameController::PlayerCharacter();
  if (_iceObstacle || !hero || hero->IsDead) return;
  auto* ice = other.GetComponent<DestroyableIce>();
  if (!ice) return;
  // Removed first so that the handler is never subscribed twice.
  CharacterController::Dashed.Remove(this, &IceObstacleTutorialTracker::CharacterControllerOnDashed);
  CharacterController::Dashed.Add(this, &IceObstacleTutorialTracker::CharacterControllerOnDashed);
  _isDashWatched = true;
  _iceObstacle = ice;
  _isCriticalRangeReached = false;
  _isDashed = false;
}

// Writes the time scale only while the game runs; a pause (a window over the round) owns it then.
void IceObstacleTutorialTracker::SetTimeScale(float scale) {
  // _isSlowing keeps its value here too. With no block left, Update sees it set and calls Forget
  // again until the scale can be restored.
  if (GameController::IsGamePaused()) return;
  Time::SetTimeScale(scale);
  _isSlowing = scale < 1;
}

void IceObstacleTutorialTracker::Forget() {
  _iceObstacle = {};
  if (_isDashWatched)
    CharacterController::Dashed.Remove(this, &IceObstacleTutorialTracker::CharacterControllerOnDashed);
  _isDashWatched = false;
  if (_isSlowing) SetTimeScale(1);
}

void IceObstacleTutorialTracker::Update() {
  DestroyableIce* ice = _iceObstacle.Get();
  if (!ice) {
    if (_isSlowing || _isDashWatched) Forget();  // its block went away under it
    return;
  }
  const CharacterController* hero = GameController::PlayerCharacter();
  if (!hero || hero->IsDead) {
    Forget();
    return;
  }
  if (ice->IsDestroyed()) {
    Forget();
    Destroy(GetGameObject());
    ExtentionMethods::SafeInvoke(ObstacleDefeated, true);
    return;
  }
  const glm::vec3 at = hero->GetTransform().Position();
  const glm::vec3 target = ice->GetTransform().Position();
  // A greater x than the block's means the hero is past it. The tracker lives on and can pick up
  // another block.
  if (at.x > target.x) {
    Forget();
    ExtentionMethods::SafeInvoke(ObstacleDefeated, false);
    return;
  }
  if (_isDashed) return;
  const float range = glm::distance(glm::vec2(at), glm::vec2(target)) / _criticalRange;
  // With the default range of 4, a hero 6 units away moves at full speed (1.5 - 0.5), at 4 units
  // at half speed, and from 2 units on the world stands still.
  SetTimeScale(std::max(0.0f, std::min(range - 0.5f, 1.0f)));
  if (range <= 1 && !_isCriticalRangeReached) {
    _isCriticalRangeReached = true;
    ExtentionMethods::SafeInvoke(CriticalRangeReached);
  }
}

void IceObstacleTutorialTracker::CharacterControllerOnDashed(CharacterController&) {
  // Only the first dash at a block counts.
  CharacterController::Dashed.Remove(this, &IceObstacleTutorialTracker::CharacterControllerOnDashed);
  _isDashWatched = false;
  SetTimeScale(1);
  _isDashed = true;
}

}  // namespace korvath
