#pragma once
#include <vector>

#include "platform/canvas/ClickBinding.h"
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/support/Color.h"

namespace korvath {

class CanvasImage;
class Sprite;

/// A control that answers a click: it shows its pressed look while held (a sprite, a tint, or both, on its
/// target image) and on release over it runs its content bindings, then raises `Clicked`.
/// A button that is not interactable, or lies in a group that is not, still takes hits but does nothing.
class Button : public Component, public PointerClickHandler, public PointerPressHandler {
 public:
  Event<> Clicked;

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable, and every enclosing group allows it.
  bool IsInteractable() const;
  bool Pressed() const { return _pressed; }
  void SetPressedColor(const Color& color) { _pressedColor = color; }
  void SetClickBindings(std::vector<ClickBinding> bindings) { _onClick = std::move(bindings); }

  void OnPointerClick() override;
  void OnPointerDown(glm::vec2 canvasPoint) override;
  void OnPointerUp() override;

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void ShowLook();

  Ref<CanvasImage> _targetGraphic;
  Ref<Sprite> _pressedSprite;
  Color _pressedColor{0.8f, 0.8f, 0.8f, 1};
  Color _disabledColor{0.6f, 0.6f, 0.6f, 1};
  std::vector<ClickBinding> _onClick;
  bool _interactable = true;

  bool _pressed = false;
  bool _looksKnown = false;  // the normal look has been taken from the image
  Ref<Sprite> _normalSprite;
  Color _normalColor = Color::White();
};

}  // namespace korvath
