/*
 * Turns clicks into flips of an observable flag and shows the sprite that fits it. A click only
 * sets the state; the picture follows through the subscription made in Awake.
 */
#include "core/ui/ToggleButton.h"

#include "platform/canvas/CanvasImage.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(ToggleButton);

void ToggleButton::Describe(Fields& fields) {
  fields("_normal", _normal);
  fields("_pressed", _pressed);
}

Observable<bool>& ToggleButton::State() {
  // Made on first use, so that other code can subscribe or set the state before Awake has run.
  if (!_state) _state = std::make_unique<Observable<bool>>(false);
  return *_state;
}

void ToggleButton::Awake() {
  _image = GetGameObject().GetComponent<CanvasImage>();
  State().Changed.Add(this, &ToggleButton::StateOnChanged);
}

void ToggleButton::OnDestroy() { State().Changed.Remove(this, &ToggleButton::StateOnChanged); }

void ToggleButton::OnPointerClick() { State().SetValue(!State().Value()); }

void ToggleButton::StateOnChanged(bool flag) {
  if (_image) _image->SetSprite((flag ? _pressed : _normal).Get());
}

}  // namespace korvath
