/*
 * A button that hides itself when clicked, listening to its own Click from Awake until OnDestroy.
 */
#include "ui/RateButton.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(RateButton);

void RateButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &RateButton::RateButtonOnClick);
}

void RateButton::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &RateButton::RateButtonOnClick);
}

void RateButton::RateButtonOnClick(ButtonComponent& /*button*/) { Hide(false); }

}  // namespace korvath
