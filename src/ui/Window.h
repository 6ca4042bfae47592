#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class Animator;
class ButtonComponent;
class CanvasGroup;

/// The base of the game's windows: "Show" and "Hide" on the window animator, a close button, and `Closed`
/// raised by every hide at once, before the hide animation has run, so that the next screen can come in under it.
/// A window that opens over another may fade that one's panel out while it shows (`_coveredPanel`), so that two
/// frames and two close buttons are not seen one behind the other.
class Window : public Component {
 public:
  Event<Window&> Closed;

  virtual void Show();
  virtual void Hide(bool immediately);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  virtual void OnCloseClick(ButtonComponent& buttonComponent);

  korvath::Animator* Animator() const { return _windowAnimator.Get(); }
  ButtonComponent* CloseButton() const { return _closeButton.Get(); }

 private:
  Ref<ButtonComponent> _closeButton;
  Ref<korvath::Animator> _windowAnimator;
  Ref<CanvasGroup> _coveredPanel;
  RoutineHandle _hideWindowHandle;
};

}  // namespace korvath
