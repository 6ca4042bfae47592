/*
 * Forwards a button click to the current hero's UseScroll, and does nothing when there is no hero.
 */
#include "ui/ScrollButton.h"

#include "platform/content/ComponentRegistry.h"
#include "round/CharacterController.h"
#include "round/GameController.h"

namespace korvath {

KORVATH_COMPONENT(ScrollButton);

void ScrollButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &ScrollButton::ScrollButtonOnClick);
}

void ScrollButton::OnDestroy() {
  // Undoes Awake in reverse order, removing its own handler before the base class cleans up.
  Click.Remove(this, &ScrollButton::ScrollButtonOnClick);
  ButtonComponent::OnDestroy();
}

void ScrollButton::ScrollButtonOnClick(ButtonComponent& /*button*/) {
  if (CharacterController* hero = GameController::PlayerCharacter()) hero->UseScroll();
}

}  // namespace korvath
