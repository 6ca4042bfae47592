#include "level/StartTrigger.h"

#include "core/settings/GameSettings.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(StartTrigger);

namespace {
constexpr int kHeroLayer = 16;
}

void StartTrigger::OnTriggerStay2D(Collider2D& other) {
  if (other.GetGameObject().Layer() != kHeroLayer) return;
  GameController& round = GameController::Instance();
  if (GameSettings::GameSessionsAmount() == 0 && round.IsTutorial && GameController::isGameStarted)
    round.StopTutorial();
  // A hero who died in it (a revive puts him back at the start) does not start the round over.
  if (round.TowerJump && !round.isGameOver) GameController::isGameStarted = true;
}

}  // namespace korvath
