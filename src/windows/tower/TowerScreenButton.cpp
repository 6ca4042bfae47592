/*
 * A click runs from the inherited Click event to Show on the referenced screen; the subscription
 * lasts from Awake to OnDestroy, and without a screen the click does nothing.
 */
#include "windows/tower/TowerScreenButton.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "windows/tower/TowerScreen.h"

namespace korvath {

KORVATH_COMPONENT(TowerScreenButton);

void TowerScreenButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_towerScreen", _towerScreen);
}

void TowerScreenButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &TowerScreenButton::TowerScreenButtonOnClick);
}

void TowerScreenButton::OnDestroy() {
  // Unhooks before the base class's own teardown, the reverse of Awake.
  Click.Remove(this, &TowerScreenButton::TowerScreenButtonOnClick);
  ButtonComponent::OnDestroy();
}

void TowerScreenButton::TowerScreenButtonOnClick(ButtonComponent& /*button*/) {
  if (_towerScreen) _towerScreen->Show();
}

}  // namespace korvath
