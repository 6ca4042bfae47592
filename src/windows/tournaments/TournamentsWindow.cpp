/*
 * Opens the tournaments on a suitable tab and decides whether to request fresh data. The tabs'
 * contents work on their own; this window only selects a toggle and calls the manager. Its
 * displayed flag is static, so it outlives any one window and can be set from outside.
 */
#include "windows/tournaments/TournamentsWindow.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/tournaments/TournamentManager.h"
#include "ui/BackButtonHandler.h"
#include "ui/ToggleComponent.h"
#include "ui/ToggleGroupComponent.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(TournamentsWindow);

void TournamentsWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_tournamentManager", _tournamentManager);
  fields("_toggleGroup", _toggleGroup);
  fields("_mainTabToggle", _mainTabToggle);
  fields("_previousTabToggle", _previousTabToggle);
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("Show", &TournamentsWindow::Show);
}

void TournamentsWindow::Awake() {
  Window::Awake();
  const ObjectId self = Id();
  _backButtonHandler->SetCloseMethod([this, self] {
    if (Object::IsLive(self)) Hide(false);
  });
}

void TournamentsWindow::Show() {
  Window::Show();
  const ToggleComponent* active = _toggleGroup->ActiveToggle();
  // Any open tab other than the previous tournament's is kept.
  if (!active || active == _previousTabToggle.Get()) _toggleGroup->ActivateTab(_mainTabToggle.Get());
  // Tested before it is set, so the first opening sends no request.
  if (_wasDisplayed) _tournamentManager->TryToUpdateCurrentTournamentData(false);
  _wasDisplayed = true;
  if (UIController* ui = UIController::Instance()) ui->ShowBotPanel();
}

}  // namespace korvath
