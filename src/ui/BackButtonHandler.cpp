/*
 * Keeps a shared list of handlers in the order they were shown and lets the last one answer the
 * back key. Every subscribed handler hears a press, and each compares itself with the end of the
 * list to decide whether to act. Listing and subscription are separate: Unregister ends the first
 * alone, OnDisable ends both.
 */
#include "ui/BackButtonHandler.h"

#include <algorithm>

#include "channel/ChannelHelper.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "progression/tutorial/TutorialController.h"
#include "round/InputManager.h"
#include "ui/QuitDialog.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(BackButtonHandler);

namespace {
// The list holds plain pointers and owns nothing, so a handler has to be taken off before it is
// destroyed; OnDisable does that.
std::vector<BackButtonHandler*>& Handlers() {
  static std::vector<BackButtonHandler*> _enabledHandlers;
  return _enabledHandlers;
}

// Does nothing for a handler that is not listed. Callers rely on this, since a window may have
// left through Unregister or OnDisable already.
void RemoveFirst(BackButtonHandler* handler) {
  auto& handlers = Handlers();
  if (auto found = std::find(handlers.begin(), handlers.end(), handler); found != handlers.end()) handlers.erase(found);
}
}  // namespace

const std::vector<BackButtonHandler*>& BackButtonHandler::EnabledHandlers() { return Handlers(); }

void BackButtonHandler::Describe(Fields& /*fields*/) {}

void BackButtonHandler::OnEnable() {
  auto& handlers = Handlers();
  if (std::find(handlers.begin(), handlers.end(), this) != handlers.end())
    Log::Error("Unexpected behavior: back button handler {} is already added!", GetGameObject().Name());
  handlers.push_back(this);
  // The flag keeps a handler from subscribing twice and hearing one press two times.
  if (!_subscribed) {
    InputManager::EscapeButtonPressed.Add(this, &BackButtonHandler::InputManagerOnEscapeButtonPressed);
    _subscribed = true;
  }
}

void BackButtonHandler::OnDisable() {
  RemoveFirst(this);
  InputManager::EscapeButtonPressed.Remove(this, &BackButtonHandler::InputManagerOnEscapeButtonPressed);
  _subscribed = false;
}

void BackButtonHandler::Register() {
  auto& handlers = Handlers();
  // An inactive handler is left out here because OnEnable will list it when its object becomes
  // active.
  if (!IsActiveAndEnabled() || std::find(handlers.begin(), handlers.end(), this) != handlers.end()) return;
  handlers.push_back(this);
  // Listed last, so heard last: still subscribed from before its hide, it would hear the key ahead of the
  // windows opened since, and after closing its own window pass the same press on to the one beneath.
  InputManager::EscapeButtonPressed.Remove(this, &BackButtonHandler::InputManagerOnEscapeButtonPressed);
  InputManager::EscapeButtonPressed.Add(this, &BackButtonHandler::InputManagerOnEscapeButtonPressed);
  _subscribed = true;
}

void BackButtonHandler::Unregister() { RemoveFirst(this); }

bool BackButtonHandler::CloseTop() {
  auto& handlers = Handlers();
  if (handlers.size() < 2 || TutorialController::IsBlockerShown()) return false;
  BackButtonHandler* top = handlers.back();
  if (top->_isBlocked) return false;
  // At least two handlers are listed here, so the top one can leave without emptying the list. It
  // goes before its close runs, so that code already finds the window beneath on top.
  RemoveFirst(top);
  if (top->_closeMethod) {
    auto close = top->_closeMethod;  // the close may replace the handler's own
    close();
  } else {
    top->GetGameObject().SetActive(false);
  }
  return true;
}

void BackButtonHandler::InputManagerOnEscapeButtonPressed() {
  auto& handlers = Handlers();
  // With A listed before B, A hears the press first, sees B at the end and returns; B then closes.
  // In the reverse order A would find itself last after B had gone and close as well.
  if (handlers.empty() || handlers.back() != this) return;
  if (_isBlocked || TutorialController::IsBlockerShown()) {
    QuitDialog* dialog = UIController::Instance() ? UIController::Instance()->QuitDialog() : nullptr;
    if (dialog && dialog->GetGameObject().ActiveSelf())
      dialog->Hide(false);
    else
      ChannelHelper::ExitApp();
    return;
  }
  if (_closeMethod) {
    // The only handler stays listed, so its close method can answer the next press too.
    if (handlers.size() > 1) RemoveFirst(this);
    auto close = _closeMethod;  // the close may replace the handler's own
    close();
    return;
  }
  GetGameObject().SetActive(false);
  RemoveFirst(this);
}

}  // namespace korvath
