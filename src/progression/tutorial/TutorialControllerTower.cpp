/*
 * Runs the tower lesson in two visits to the tower screen, with a look at the island between them.
 * The stage decides what opening the screen lifts: the first level's build button in Tower, its
 * first spell toggle in TowerGetFreeSpell. Building moves the stage to TowerWatchNewSpell, which
 * waits for a touch that hits the blocker alone. Choosing the spell sets the stage to None, and
 * the close button is then lifted as a last pointer out. The build button and the toggle are
 * looked up when needed and kept in fields shared by the handlers.
 */
#include <vector>

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "round/InputManager.h"
#include "ui/ButtonComponent.h"
#include "ui/ToggleComponent.h"
#include "windows/tower/TowerLevelBlock.h"
#include "windows/tower/TowerScreen.h"

namespace korvath {

namespace {
constexpr int kCenterFrames = 2;

void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }
}  // namespace

// Both visits start from this same button, so the caller supplies the event name that tells them
// apart.
void TutorialController::ShowTowerButton(std::string_view event) {
  if (!IsMenuGateOpen() || !_openTowerScreenButton) return;
  ShowBlocker();
  Lift(*_openTowerScreenButton);  // its phantom keeps its place through a turn of the screen
  _openTowerScreenButton->Clicked.Remove(this, &TutorialController::OpenTowerScreenButtonOnClick);
  _openTowerScreenButton->Clicked.Add(this, &TutorialController::OpenTowerScreenButtonOnClick);
  Send(event);
}

// Levels count from zero, so the first one is the block whose Level() is 0, wherever it stands
// among the children. Null means there is no container or no such block, and callers have to check
// for it.
TowerLevelBlock* TutorialController::FindFirstTowerLevel() const {
  if (!_levelBlocksContainer) return nullptr;
  for (TowerLevelBlock* block : _levelBlocksContainer->GetGameObject().GetComponentsInChildren<TowerLevelBlock>(true))
    if (block->Level() == 0) return block;
  return nullptr;
}

ToggleComponent* TutorialController::FindFirstSpellToggle() const {
  TowerLevelBlock* block = FindFirstTowerLevel();
  return block ? block->GetGameObject().GetComponentInChildren<ToggleComponent>(true) : nullptr;
}

void TutorialController::OpenTowerScreenButtonOnClick() {
  _openTowerScreenButton->Clicked.Remove(this, &TutorialController::OpenTowerScreenButtonOnClick);
  PutBack(*_openTowerScreenButton);
  // The stage is read at the tap, not when the button was lifted. In a stage other than the two
  // below, the button is put back and nothing new is lifted.
  const TutorialStage stage = GameData::TutorialStage();
  if (stage == TutorialStage::Tower) {
    // Searched for only while the reference is empty; a button already known is used as it is.
    if (!_buildTowerLevelButton)
      if (TowerLevelBlock* block = FindFirstTowerLevel())
        _buildTowerLevelButton = Ref<ButtonComponent>(block->BuildButton());
    if (!_buildTowerLevelButton) {
      Log::Error("Unable to find TowerLevelBlock! Terminating tutorial");
      SetStage(TutorialStage::None);
      return;
    }
    FakeObjectPosition(_buildTowerLevelButton->GetGameObject());
    HighlightObject(_buildTowerLevelButton->GetTransform());
    _buildTowerLevelButton->Click.Remove(this, &TutorialController::BuildTowerLevelButtonOnClick);
    _buildTowerLevelButton->Click.Add(this, &TutorialController::BuildTowerLevelButtonOnClick);
    Send("Tower_Tutorial_Build_Tower_Level_Highlighted");
  } else if (stage == TutorialStage::TowerGetFreeSpell) {
    if (!_selectFirstSpellToggle) _selectFirstSpellToggle = Ref<ToggleComponent>(FindFirstSpellToggle());
    if (!_selectFirstSpellToggle) {
      Log::Error("Unable to find TowerLevelBlock! Terminating tutorial");
      SetStage(TutorialStage::None);
      return;
    }
    Ref<TowerScreen> screen = _towerScreen;
    // Runs two frames after the tap, by which time the screen may be gone, so the callback holds
    // its own Ref and checks it.
    CoroutinesHolder::Instance().AfterFrames(kCenterFrames, [screen] {
      if (screen) screen->CenterOnLevel(0);
    });
    // Lifted at once, although the centring is still to come: the phantom moves with the list, and
    // LateUpdate carries the toggle after it.
    FakeObjectPosition(_selectFirstSpellToggle->GetGameObject());
    HighlightObject(_selectFirstSpellToggle->GetTransform());
    _selectFirstSpellToggle->State().Changed.Remove(this, &TutorialController::SelectFirstSpellToggleStateOnChanged);
    _selectFirstSpellToggle->State().Changed.Add(this, &TutorialController::SelectFirstSpellToggleStateOnChanged);
    Send("Tower_Tutorial_Get_Free_Spell_Highlighted");
  }
}

void TutorialController::BuildTowerLevelButtonOnClick(ButtonComponent& button) {
  button.Click.Remove(this, &TutorialController::BuildTowerLevelButtonOnClick);
  RemoveObjectHighlight(button.GetTransform());
  StopFakingPosition(button.GetGameObject());
  SetStage(TutorialStage::TowerWatchNewSpell);
  InputManager::TouchStarted.Remove(this, &TutorialController::InputManagerOnTouchStarted);
  InputManager::TouchStarted.Add(this, &TutorialController::InputManagerOnTouchStarted);
  // Lifted without a phantom, so nothing follows a slot here and RemoveObjectHighlight alone
  // brings it back in InputManagerOnTouchStarted.
  if (_tapToStart) HighlightObject(_tapToStart->GetTransform());
  PlayBlocker("SlowAppearance", false);
  Send("Tower_Tutorial_Build_Tower_Level_Clicked");
}

// The round director has started the round on this touch already, when the blocker was all it hit.
void TutorialController::InputManagerOnTouchStarted(const std::vector<GameObject*>& touched) {
  // The size test comes first because front() needs at least one element. A touch on nothing, or
  // on the blocker together with a button, is ignored and the hook stays for the next touch.
  if (touched.size() != 1 || !IsBlocker(touched.front())) return;
  InputManager::TouchStarted.Remove(this, &TutorialController::InputManagerOnTouchStarted);
  // A fresh lookup replaces the kept toggle, but a failed one does not clear it.
  if (ToggleComponent* toggle = FindFirstSpellToggle()) _selectFirstSpellToggle = Ref<ToggleComponent>(toggle);
  // TowerGetFreeSpell can only be played with a toggle to lift; without one the tutorial ends here
  // instead of waiting for a spell.
  SetStage(_selectFirstSpellToggle ? TutorialStage::TowerGetFreeSpell : TutorialStage::None);
  if (_tapToStart) RemoveObjectHighlight(_tapToStart->GetTransform());
  HideBlocker();
  Send("Tower_Tutorial_Island_Shown");
}

void TutorialController::SelectFirstSpellToggleStateOnChanged(ToggleComponent& toggle, bool on) {
  // Switching off raises the same event. It is ignored before the hook is removed, so the step
  // still waits for a switch to on.
  if (!on) return;
  toggle.State().Changed.Remove(this, &TutorialController::SelectFirstSpellToggleStateOnChanged);
  RemoveObjectHighlight(toggle.GetTransform());
  StopFakingPosition(toggle.GetGameObject());
  PlayBlocker("SlowAppearance", true);
  // The lesson counts as done once the spell is chosen. The close button lifted below is guidance
  // only, which is why its handler sets no stage.
  SetStage(TutorialStage::None);
  if (_closeTowerScreenButton) {
    _closeTowerScreenButton->Clicked.Remove(this, &TutorialController::CloseTowerScreenButtonOnClick);
    _closeTowerScreenButton->Clicked.Add(this, &TutorialController::CloseTowerScreenButtonOnClick);
    Lift(*_closeTowerScreenButton);
  }
  Send("Tower_Tutorial_Get_Free_Spell_Click");
}

void TutorialController::CloseTowerScreenButtonOnClick() {
  HideBlocker();
  _closeTowerScreenButton->Clicked.Remove(this, &TutorialController::CloseTowerScreenButtonOnClick);
  PutBack(*_closeTowerScreenButton);
  Send("Tower_Tutorial_Close_Button_Click");
}

}  // namespace korvath
