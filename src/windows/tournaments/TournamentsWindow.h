#pragma once
#include "platform/scene/Ref.h"
#include "ui/Window.h"

namespace korvath {

class BackButtonHandler;
class ToggleComponent;
class ToggleGroupComponent;
class TournamentManager;

/// The tournaments: the main tab, the current and the last tournament. It opens on the main tab unless the
/// current tournament's was left open; every opening after the first asks the server for fresh data.
class TournamentsWindow final : public Window {
 public:
  static bool WasDisplayed() { return _wasDisplayed; }
  static void SetWasDisplayed(bool value) { _wasDisplayed = value; }

  void Show() override;
  void Describe(Fields& fields) override;

 private:
  void Awake() override;

  static inline bool _wasDisplayed = false;
  Ref<TournamentManager> _tournamentManager;
  Ref<ToggleGroupComponent> _toggleGroup;
  Ref<ToggleComponent> _mainTabToggle, _previousTabToggle;
  Ref<BackButtonHandler> _backButtonHandler;
};

}  // namespace korvath
