/*
 * Gives the back button handler a close method that hides the window.
 */
#include "windows/NotificationWindow.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "ui/BackButtonHandler.h"

namespace korvath {

KORVATH_COMPONENT(NotificationWindow);

void NotificationWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_backButtonHandler", _backButtonHandler);
}

void NotificationWindow::Awake() {
  Window::Awake();
  // The closure keeps the id by value, so it can test that the window still lives before it
  // touches this.
  const ObjectId self = Id();
  _backButtonHandler->SetCloseMethod([this, self] {
    if (Object::IsLive(self)) Hide(false);
  });
}

}  // namespace korvath
