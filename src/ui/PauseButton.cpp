/*
 * Pauses the round on a click: it listens to its own Click from Awake to OnDestroy, and the
 * handler stops scaled time, marks the game as paused and asks the UI controller for the settings
 * window.
 */
#include "ui/PauseButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/time/Time.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(PauseButton);

void PauseButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &PauseButton::PauseButtonOnClick);
}

void PauseButton::OnDestroy() {
  Click.Remove(this, &PauseButton::PauseButtonOnClick);
  ButtonComponent::OnDestroy();
}

void PauseButton::PauseButtonOnClick(ButtonComponent& /*button*/) {
  Time::SetTimeScale(0);
  GameController::SetIsGamePaused(true);
  if (UIController* director = UIController::Instance()) director->ShowSettings();
}

}  // namespace korvath
