/*
 * Reduces two buttons, the back key and Close to a single boolean passed to one stored handler.
 * Display stores the handler and activates the object, and all the answers go through Reply, which
 * deactivates it and then calls the handler. The buttons are listened to only while the component
 * is enabled.
 */
#include "windows/DialogWindow.h"

#include "platform/canvas/Button.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"

namespace korvath {

KORVATH_COMPONENT(DialogWindow);

void DialogWindow::Describe(Fields& fields) {
  fields("_yesButton", _yesButton).Optional();
  fields("_noButton", _noButton).Optional();
  fields("_backButtonHandler", _backButtonHandler);
}

void DialogWindow::Awake() {
  Ref<DialogWindow> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->AnswerNo();
    });
}

void DialogWindow::Display(Answer callback) {
  // Stored before activation, so the handler is in place once the buttons start to listen.
  _callback = std::move(callback);
  GetGameObject().SetActive(true);
}

void DialogWindow::OnEnable() {
  if (_yesButton) _yesButton->Clicked.Add(this, &DialogWindow::AnswerYes);
  if (_noButton) _noButton->Clicked.Add(this, &DialogWindow::AnswerNo);
  _isShown = true;
}

void DialogWindow::OnDisable() {
  if (_yesButton) _yesButton->Clicked.Remove(this, &DialogWindow::AnswerYes);
  if (_noButton) _noButton->Clicked.Remove(this, &DialogWindow::AnswerNo);
  _isShown = false;
}

void DialogWindow::Close() { Reply(false); }
void DialogWindow::AnswerYes() { Reply(true); }
void DialogWindow::AnswerNo() { Reply(false); }

void DialogWindow::Reply(bool yes) {
  // Hidden before the handler runs: if the handler calls Display again, hiding afterwards would
  // close the new question.
  GetGameObject().SetActive(false);
  // The handler may show the dialog again with another: it runs on a copy.
  const Answer callback = _callback;
  if (callback) callback(yes);
}

}  // namespace korvath
