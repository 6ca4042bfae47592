// The Downhill hints: on an upright screen, a hint to turn the device sideways, shown once and once more a while
// later; and the ice lesson, which slows the world before the first block of ice until the player dashes into it.
#include "core/data/GameDataTutorial.h"
#include "level/LevelController.h"
#include "platform/canvas/RectTransform.h"
#include "platform/input/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"
#include "platform/time/TrustedClock.h"
#include "progression/tutorial/IceObstacleTutorialTracker.h"
#include "progression/tutorial/TutorialController.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"

namespace korvath {

namespace {
using Downhill = GameData::Tutorial::Downhill;

// A square screen counts as upright, so 1000 by 1000 still gets the hint.
bool IsUpright() { return Screen::Height() >= Screen::Width(); }
bool IsSecondHintDue() {
  return Downhill::SecondOrientationHintDisplayTime() < TrustedClock::UtcNow() &&
         !Downhill::IsSecondOrientationHintShown();
}
}  // namespace

// The world is watched as long as one of the two orientation hints or the ice lesson is still to
// be done. The reset hook is set in either case.
void TutorialController::WatchDownhill() {
  GameController::Reset.Add(this, &TutorialController::GameControllerOnReset);
  if (Downhill::IsFirstOrientationHintShown() && Downhill::IsSecondOrientationHintShown() &&
      Downhill::IsIceObstacleTutorialComplete())
    return;
  LevelController::CurrentWorldName().Changed.Add(this, &TutorialController::CurrentWorldNameOnChanged);
  _isWorldWatched = true;
}

// The flag pairs this with the hook in WatchDownhill, so a call without a watch, or a second one,
// does nothing.
void TutorialController::UnwatchWorlds() {
  if (!_isWorldWatched) return;
  LevelController::CurrentWorldName().Changed.Remove(this, &TutorialController::CurrentWorldNameOnChanged);
  _isWorldWatched = false;
}

void TutorialController::CurrentWorldNameOnChanged(WorldName world) {
  if (world != WorldName::Downhill) return;
  CharacterController* hero = GameController::PlayerCharacter();
  if (!Downhill::IsIceObstacleTutorialComplete() && _iceObstacleTutorialTracker && hero) {
    // Made a child of the hero, which is where the hint's click handler later looks for it.
    Instantiate(*_iceObstacleTutorialTracker, std::nullopt, &hero->GetTransform(), false);
    // The tracker's events are static and outlive a single tracker. Dropping old hooks first keeps
    // a second entry into Downhill from running the handlers twice.
    UnwatchTracker();
    IceObstacleTutorialTracker::CriticalRangeReached.Add(
        this, &TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached);
    IceObstacleTutorialTracker::ObstacleDefeated.Add(this,
                                                     &TutorialController::IceObstacleTutorialTrackerOnObstacleDefeated);
    _isTrackerWatched = true;
  }
  if (IsUpright()) {
    // Once the first hint has been shown, this can only be the second. With the default offset of
    // 86,400 seconds, entering an hour after the first was dismissed shows nothing, while entering
    // 25 hours after shows it.
    const bool second = Downhill::IsFirstOrientationHintShown();
    if (second && !IsSecondHintDue()) return;
    ShowOrientationHint(second);
    if (second) UnwatchWorlds();
    return;
  }
  // The screen is already sideways, so the first hint is marked as shown without appearing, and so
  // is the second if its time has come.
  Downhill::SetIsFirstOrientationHintShown(true);
  if (!IsSecondHintDue()) return;
  Downhill::SetIsSecondOrientationHintShown(true);
  UnwatchWorlds();
}

void TutorialController::ShowOrientationHint(bool) {
  // These checks must come before time is stopped: without a button on the screen, the player
  // would have nothing to tap to start it again.
  if (!_downhillOrientationButtonTemplate || !_content || _downhillOrientationButton) return;
  Time::SetTimeScale(0);
  ButtonComponent& button =
      Instantiate(*_downhillOrientationButtonTemplate, std::nullopt, &_content->GetTransform(), false);
  _downhillOrientationButton = &button;
  button.Show();
  button.Click.Add(this, &TutorialController::DownhillOrientationButtonOnClick);
  SetEnabled(true);
}

void TutorialController::DownhillOrientationButtonOnClick(ButtonComponent&) { DismissOrientationHint(); }

// A tap, a turn of the device and a round reset all end here. The empty reference makes a repeated
// call do nothing, so one hint cannot use up both flags.
void TutorialController::DismissOrientationHint() {
  ButtonComponent* button = _downhillOrientationButton.Get();
  if (!button) return;
  Time::SetTimeScale(1);
  button->Click.Remove(this, &TutorialController::DownhillOrientationButtonOnClick);
  Destroy(button->GetGameObject());
  _downhillOrientationButton = {};
  // The flag is read before it is written: if already set, the hint just closed was the second.
  // Flags change on closing, not on showing, so a first hint cut off by the end of the process is
  // still owed.
  if (Downhill::IsFirstOrientationHintShown()) {
    Downhill::SetIsSecondOrientationHintShown(true);
    return;
  }
  Downhill::SetIsFirstOrientationHintShown(true);
  // The wait runs from the dismissal: closed at noon, the first hint makes the second due after
  // noon the next day, by the default offset.
  Downhill::SetSecondOrientationHintDisplayTime(
      TrustedClock::UtcNow().AddSeconds(_downhillSecondOrientationDisplayTimeOffset));
}

// Turning the device sideways answers the hint as a tap would.
void TutorialController::WatchOrientation() {
  if (_downhillOrientationButton && !IsUpright()) DismissOrientationHint();
}

// Unhooks itself so that one approach gives one hint; an obstacle defeated without being broken
// hooks it again.
void TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached() {
  IceObstacleTutorialTracker::CriticalRangeReached.Remove(
      this, &TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached);
  if (!_downhillIceObstacleHintButtonTemplate || !_content || _downhillIceObstacleHintButton) return;
  ButtonComponent& button =
      Instantiate(*_downhillIceObstacleHintButtonTemplate, std::nullopt, &_content->GetTransform(), false);
  _downhillIceObstacleHintButton = &button;
  button.Show();
  button.Click.Add(this, &TutorialController::DownhillIceObstacleHintButtonOnClick);
}

void TutorialController::DownhillIceObstacleHintButtonOnClick(ButtonComponent&) {
  // Comes before the hero check, so the hint leaves the screen even when there is no hero to dash.
  RemoveIceHint();
  CharacterController* hero = GameController::PlayerCharacter();
  if (!hero) return;
  hero->Dash();
  if (auto* tracker = hero->GetGameObject().GetComponentInChildren<IceObstacleTutorialTracker>())
    tracker->DashRequested();
}

void TutorialController::RemoveIceHint() {
  ButtonComponent* button = _downhillIceObstacleHintButton.Get();
  if (!button) return;
  button->Click.Remove(this, &TutorialController::DownhillIceObstacleHintButtonOnClick);
  Destroy(button->GetGameObject());
  _downhillIceObstacleHintButton = {};
}

// Breaking the ice stores the lesson as complete. Otherwise the range event is hooked again for
// another try, with the removal first so that it is never hooked twice. The hint goes either way,
// even if it was not tapped.
void TutorialController::IceObstacleTutorialTrackerOnObstacleDefeated(bool broken) {
  if (broken) {
    IceObstacleTutorialTracker::ObstacleDefeated.Remove(
        this, &TutorialController::IceObstacleTutorialTrackerOnObstacleDefeated);
    Downhill::SetIsIceObstacleTutorialComplete(true);
  } else {
    IceObstacleTutorialTracker::CriticalRangeReached.Remove(
        this, &TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached);
    IceObstacleTutorialTracker::CriticalRangeReached.Add(
        this, &TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached);
  }
  RemoveIceHint();
}

// Takes off both hooks whatever their state, since either handler may already have removed its
// own.
void TutorialController::UnwatchTracker() {
  if (!_isTrackerWatched) return;
  IceObstacleTutorialTracker::CriticalRangeReached.Remove(
      this, &TutorialController::IceObstacleTutorialTrackerOnCriticalRangeReached);
  IceObstacleTutorialTracker::ObstacleDefeated.Remove(
      this, &TutorialController::IceObstacleTutorialTrackerOnObstacleDefeated);
  _isTrackerWatched = false;
}

// A hint still up when the round resets goes with it, so none is left on the next round's screen.
void TutorialController::GameControllerOnReset() {
  UnwatchTracker();
  // Dismissing, not just destroying, sets the time scale back to 1 and counts the hint as shown;
  // otherwise the next round would start frozen.
  if (_downhillOrientationButton) DismissOrientationHint();
  RemoveIceHint();
}

}  // namespace korvath
