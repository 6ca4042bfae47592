/*
 * Runs the adventures menu, from freezing the game to paying for a teleport. OnEnable and
 * OnDisable are a pair: what one freezes or subscribes, the other resumes or removes, so reopening
 * the window doesn't stack handlers. While it is open, Update keeps energy and countdown current,
 * and Changed events refresh the energy label. The three start buttons all end in Teleport, which
 * either spends a point and leaves or offers a refill.
 */
#include "windows/AdventuresWindow.h"

#include <cmath>

#include "core/data/GameDataResources.h"
#include "core/texts/TextLocalizator.h"
#include "level/LevelController.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/UIController.h"
#include "windows/RestoreEnergyWindow.h"

namespace korvath {

KORVATH_COMPONENT(AdventuresWindow);

void AdventuresWindow::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("_addEnergy", _addEnergy);
  fields("_energyTimerFormat", _energyTimerFormat).NotEmpty();
  fields("_energyLabel", _energyLabel);
  fields("_energyTimer", _energyTimer);
  fields("_startTropics", _startTropics).Optional();
  fields("_startGhostland", _startGhostland).Optional();
  fields("_startDownhill", _startDownhill).Optional();
  fields("_restoreEnergyWindow", _restoreEnergyWindow);
}

void AdventuresWindow::OnEnable() {
  Time::SetTimeScale(0);
  GameController::SetIsGamePaused(true);
  // The energy label and the countdown are filled by hand, because Changed reports only later
  // changes and the first frame should not show old text.
  EnergyOnChanged(GameData::Resources::Energy().Value());
  Update();
  if (_startTropics) _startTropics->Click.Add(this, &AdventuresWindow::StartTropicsOnClick);
  if (_startGhostland) _startGhostland->Click.Add(this, &AdventuresWindow::StartGhostlandOnClick);
  if (_startDownhill) _startDownhill->Click.Add(this, &AdventuresWindow::StartDownhillOnClick);
  if (_addEnergy) _addEnergy->Click.Add(this, &AdventuresWindow::AddEnergyOnClick);
  GameData::Resources::Energy().Changed.Add(this, &AdventuresWindow::EnergyOnChanged);
}

void AdventuresWindow::OnDisable() {
  // Whatever way the window is closed, time and the pause flag are reset here, so code that hides
  // it need not do so.
  Time::SetTimeScale(1);
  GameController::SetIsGamePaused(false);
  if (_startTropics) _startTropics->Click.Remove(this, &AdventuresWindow::StartTropicsOnClick);
  if (_startGhostland) _startGhostland->Click.Remove(this, &AdventuresWindow::StartGhostlandOnClick);
  if (_startDownhill) _startDownhill->Click.Remove(this, &AdventuresWindow::StartDownhillOnClick);
  if (_addEnergy) _addEnergy->Click.Remove(this, &AdventuresWindow::AddEnergyOnClick);
  GameData::Resources::Energy().Changed.Remove(this, &AdventuresWindow::EnergyOnChanged);
}

void AdventuresWindow::EnergyOnChanged(SecureInt32 energy) {
  if (_energyLabel) _energyLabel->SetParams({energy.Decoded()});
}

// The countdown to the next energy point, after paying what has come due.
void AdventuresWindow::Update() {
  // Runs before the timer checks, so energy is brought up to date even without a timer label, and
  // the restore time read below already reflects it.
  GameController::UpdateEnergy();
  if (!_energyTimer) return;
  const std::optional<DateTime> next = GameData::Resources::NextEnergyRestoreTime();
  // No restore time means there is nothing to count down to, so the label is hidden.
  _energyTimer->GetGameObject().SetActive(next.has_value());
  if (!next) return;
  // The countdown comes from the clock and not from frame time, so it keeps moving while the time
  // scale is 0.
  const double span = DateTime::TotalSeconds(*next - TrustedClock::UtcNow());
  const auto minutes = static_cast<int>(std::floor(span / 60));
  // Takes the whole minutes back out of the span: 125.7 s gives 2 minutes and 5 seconds, which the
  // default format shows as 02:05.
  const auto seconds = static_cast<int>(std::floor(span - 60.0 * minutes));
  _energyTimer->SetText(TextFormat::Format(_energyTimerFormat, {minutes, seconds}));
}

void AdventuresWindow::StartTropicsOnClick(ButtonComponent&) { Teleport(static_cast<int>(WorldName::Tropics)); }
void AdventuresWindow::StartGhostlandOnClick(ButtonComponent&) { Teleport(static_cast<int>(WorldName::Ghostland)); }
void AdventuresWindow::StartDownhillOnClick(ButtonComponent&) { Teleport(static_cast<int>(WorldName::Downhill)); }

// The price is one energy, so a player with exactly 1 may go and is left with 0. At 0 nothing is
// spent and this window stays open beneath the refill window.
void AdventuresWindow::Teleport(int world) {
  ObservableSecureInt32& energy = GameData::Resources::Energy();
  if (energy.Value().Decoded() <= 0) {
    if (_restoreEnergyWindow) _restoreEnergyWindow->Show();
    if (UIController* ui = UIController::Instance()) ui->ShowCurrencyPanel();
    return;
  }
  // Hides without the animation, so the window doesn't linger while the teleport starts. OnDisable
  // is what sets the time scale back to 1.
  Hide(true);
  energy.SetValue(energy.Value() - 1);
  LevelController::Instance().TeleportationBegining(static_cast<WorldName>(world));
}

void AdventuresWindow::AddEnergyOnClick(ButtonComponent&) {
  if (_restoreEnergyWindow) _restoreEnergyWindow->Show();
}

}  // namespace korvath
