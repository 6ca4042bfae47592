#pragma once
#include "platform/scene/Event.h"
#include "ui/DisplayableComponent.h"

namespace korvath {

class Button;

/// A displayable that wraps one canvas button and passes its clicks on as `Click(this)`, so that owners can tell
/// their buttons apart by sender.
class ButtonComponent : public DisplayableComponent {
 public:
  Event<ButtonComponent&> Click;

  bool IsInteractable() const;
  void SetIsInteractable(bool interactable);
  korvath::Button* EngineButton() const { return _button.Get(); }

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnButtonClick();

  Ref<korvath::Button> _button;
};

}  // namespace korvath
