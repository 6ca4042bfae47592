#pragma once
#include "ui/DisplayableComponent.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;

/// "Leave the game?": yes quits, no (or the back key) closes the dialog.
class QuitDialog final : public DisplayableComponent {
 public:
  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void ButtonOnClick(ButtonComponent& button);

  Ref<ButtonComponent> _yesButton;
  Ref<ButtonComponent> _noButton;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
