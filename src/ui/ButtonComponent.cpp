/*
 * Re-raises clicks of the wrapped canvas button as Click, with this component as sender, from
 * Awake until OnDestroy. With no button set it reports itself as not interactable and ignores
 * changes to that state.
 */
#include "ui/ButtonComponent.h"

#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"

namespace korvath {

KORVATH_COMPONENT(ButtonComponent);

void ButtonComponent::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_button", _button);
}

bool ButtonComponent::IsInteractable() const { return _button && _button->Interactable(); }

void ButtonComponent::SetIsInteractable(bool interactable) {
  if (_button) _button->SetInteractable(interactable);
}

// A subclass that overrides Awake or OnDestroy has to call this version too, or clicks are not
// forwarded.
void ButtonComponent::Awake() {
  if (_button) _button->Clicked.Add(this, &ButtonComponent::OnButtonClick);
}

void ButtonComponent::OnDestroy() {
  if (_button) _button->Clicked.Remove(this, &ButtonComponent::OnButtonClick);
}

void ButtonComponent::OnButtonClick() {
  if (Click.HasListeners()) Click.Invoke(*this);
}

}  // namespace korvath
