/*
 * Holds an on/off state and mirrors it in the active flag of an optional mark object. Only clicks
 * respect the interactable flag; SetIsOn works regardless.
 */
#include "platform/canvas/Toggle.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Toggle);

void Toggle::Describe(Fields& fields) {
  fields("isOn", _isOn);
  fields("interactable", _interactable);
  fields("mark", _mark).Optional();
}

void Toggle::SetIsOn(bool on) {
  // Setting the present state again raises no event.
  if (on == _isOn) return;
  _isOn = on;
  ShowMark();
  ValueChanged.Invoke(on);
}

void Toggle::SetMark(GameObject* mark) {
  _mark = mark;
  ShowMark();
}

void Toggle::OnPointerClick() {
  if (_interactable) SetIsOn(!_isOn);
}

void Toggle::ShowMark() {
  if (GameObject* mark = _mark.Get()) mark->SetActive(_isOn);
}

}  // namespace korvath
