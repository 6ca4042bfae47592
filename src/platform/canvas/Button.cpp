/*
 * Drives a control's look and its click from pointer events. Press, release, disabling and
 * SetInteractable each change the state first and then call ShowLook, which works out the look
 * from that state. A click runs the content bindings before the event.
 */
#include "platform/canvas/Button.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(Button);

void Button::Describe(Fields& fields) {
  fields("targetGraphic", _targetGraphic).Optional();
  fields("pressedSprite", _pressedSprite).Optional();
  fields("pressedColor", _pressedColor);
  fields("disabledColor", _disabledColor);
  fields("onClick", _onClick);
  fields("interactable", _interactable);
}

void Button::Awake() {
  if (!_targetGraphic) _targetGraphic = GetComponent<CanvasImage>();
  ShowLook();
}

void Button::OnDisable() {
  // A button disabled while held would otherwise come back still pressed.
  _pressed = false;
  ShowLook();
}

void Button::SetInteractable(bool interactable) {
  _interactable = interactable;
  ShowLook();
}

bool Button::IsInteractable() const {
  if (!_interactable) return false;
  // Starts at the button's own object, so a group beside it counts too; disabled groups are passed
  // over.
  for (const Transform* at = &GetTransform(); at; at = at->Parent())
    if (auto* group = at->GetGameObject().GetComponent<CanvasGroup>();
        group && group->Enabled() && !group->Interactable())
      return false;
  return true;
}

void Button::OnPointerDown(glm::vec2) {
  if (!IsInteractable()) return;
  _pressed = true;
  ShowLook();
}

void Button::OnPointerUp() {
  _pressed = false;
  ShowLook();
}

void Button::OnPointerClick() {
  if (!IsInteractable()) return;
  Ref<Button> self(this);
  std::vector<ClickBinding> bindings = _onClick;  // a handler may change or destroy this button
  for (const ClickBinding& binding : bindings) binding.Invoke();
  // The bindings may have destroyed this button, so its event is reached only through the
  // reference.
  if (self) Clicked.Invoke();
}

// The look follows the state; the normal look is what the image shows while the button rests, taken again each
// time it leaves rest, so code that recolours a resting button is respected.
void Button::ShowLook() {
  CanvasImage* image = _targetGraphic.Get();
  if (!image) return;
  bool atRest = !_pressed && IsInteractable();
  if (!_looksKnown) {
    if (atRest) return;
    // Taken once on leaving rest. Taking it again between pressed and disabled would store a
    // tinted colour as the normal one: with the default tints, white would end at 0.8 * 0.6 = 0.48
    // instead of 0.6.
    _normalSprite = image->GetSprite();
    _normalColor = image->GetColor();
    _looksKnown = true;
  }
  if (atRest) {
    image->SetSprite(_normalSprite.Get());
    image->SetColor(_normalColor);
    _looksKnown = false;
  } else if (_pressed) {
    image->SetSprite(_pressedSprite ? _pressedSprite.Get() : _normalSprite.Get());
    image->SetColor(_normalColor * _pressedColor);
  } else {
    image->SetSprite(_normalSprite.Get());
    image->SetColor(_normalColor * _disabledColor);
  }
}

}  // namespace korvath
