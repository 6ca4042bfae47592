/*
 * Asks whether to quit: both buttons share one click handler, and the back key closes the dialog
 * through the close method set in Awake.
 */
#include "ui/QuitDialog.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(QuitDialog);

void QuitDialog::Describe(Fields& fields) {
  DisplayableComponent::Describe(fields);
  fields("_yesButton", _yesButton);
  fields("_noButton", _noButton);
  fields("_backButtonHandler", _backButtonHandler);
}

void QuitDialog::Awake() {
  Ref<QuitDialog> self(this);
  _backButtonHandler->SetCloseMethod([self] {
    if (self) self->Hide(false);
  });
}

// Clicks are followed only while the dialog is enabled; OnDisable takes back both subscriptions,
// so reopening it does not double them.
void QuitDialog::OnEnable() {
  _yesButton->Click.Add(this, &QuitDialog::ButtonOnClick);
  _noButton->Click.Add(this, &QuitDialog::ButtonOnClick);
}

void QuitDialog::OnDisable() {
  _yesButton->Click.Remove(this, &QuitDialog::ButtonOnClick);
  _noButton->Click.Remove(this, &QuitDialog::ButtonOnClick);
}

void QuitDialog::ButtonOnClick(ButtonComponent& button) {
  // The sender's address tells the buttons apart; anything but the yes button just closes the
  // dialog.
  if (&button == _yesButton.Get())
    Application::RequestQuit();
  else
    Hide(false);
}

}  // namespace korvath
