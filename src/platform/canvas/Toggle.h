#pragma once
#include "platform/canvas/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;

/// An on/off switch flipped by a click; its mark (an object) is shown while it is on.
class Toggle final : public Component, public PointerClickHandler {
 public:
  /// Raised with the new state on every change.
  Event<bool> ValueChanged;

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  void SetMark(GameObject* mark);

  void OnPointerClick() override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override { ShowMark(); }
  void ShowMark();

  bool _isOn = false;
  bool _interactable = true;
  Ref<GameObject> _mark;
};

}  // namespace korvath
