/*
 * Leads the player through the locked chest by lifting the tutorial chest's slot, then the unlock
 * button, then the chest window's close button. Click handlers pass control along, each unhooking
 * itself before it sets up what follows, and the stored stage decides which button a slot tap
 * leads to. A watched slot whose chest is unlocked or gone is a second way in: it jumps to the
 * close button, or to a new launch if the chest window is closed. Delayed steps hold the
 * controller by Ref and test it, since it may be gone when they run.
 */
#include <vector>

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "round/GameController.h"
#include "ui/StartMenuScreen.h"
#include "ui/UIController.h"
#include "windows/ChestPanel.h"
#include "windows/ChestSlot.h"
#include "windows/ChestWindow.h"
#include "windows/DialogWindow.h"
#include "windows/LockedChestDescription.h"
#include "windows/NotEnoughCrownsScreen.h"
#include "windows/ParallelChestUnlockWindow.h"

namespace korvath {

namespace {
constexpr float kSlotHighlightDelay = 0.5f;
constexpr float kCloseButtonFreezeSeconds = 2.0f;

void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }

// A slot without a description fails the test before its type is read.
bool HoldsTutorialChest(const ChestSlot& slot, ChestSlot::SlotState state) {
  return slot.State().Value() == state && slot.Description() &&
         slot.Description()->Type() == LockedChestRarity::Tutorial;
}
}  // namespace

// The tutorial chest's slot, lifted after half a second over a frozen blocker; in stage 9 the slots' states are
// watched, so that an unlock that ends anywhere moves the chain on.
void TutorialController::HighlightChestSlot(ChestSlot::SlotState state, bool watch, std::string_view event) {
  if (!_chestPanel) return;
  ChestSlot* target = nullptr;
  for (const Ref<ChestSlot>& slot : _chestPanel->Slots())
    if (slot && HoldsTutorialChest(*slot, state)) {
      // The first match in panel order is the one lifted, however many slots hold such a chest.
      target = slot.Get();
      break;
    }
  if (!target) return;
  ShowBlocker();
  SetBlockerSpeed(0);
  if (watch) WatchTutorialChestSlots();
  Ref<TutorialController> self(this);
  Ref<ChestSlot> slot(target);
  // Copied into a string because the lambda runs later, when the text behind the view may be gone.
  const std::string name(event);
  CoroutinesHolder::Instance().AfterSeconds(kSlotHighlightDelay, [self, slot, name] {
    // Half a second is long enough to leave the menu, and two launches in that time schedule this
    // twice. The second then finds the phantom and stops, so the slot is not lifted again.
    if (!self || !slot || !StartMenuScreen::IsShown() || self->IsFaked(slot->GetGameObject())) return;
    self->SetBlockerSpeed(1);
    slot->Click.Remove(self.Get(), &TutorialController::ChestSlotOnClick);
    slot->Click.Add(self.Get(), &TutorialController::ChestSlotOnClick);
    // The phantom carries a disabled copy of the slot, which keeps its place and does nothing.
    slot->SetEnabled(false);
    // The phantom is made while the slot still sits in its layout; lifting first would leave no
    // place to copy.
    self->FakeObjectPosition(slot->GetGameObject());
    slot->SetEnabled(true);
    self->HighlightObject(slot->GetTransform());
    Send(name);
  });
}

// Needs a non-null chest panel, which HighlightChestSlot checks. With occupied tutorial chests in
// the first and third slots, the first is lifted but both are watched.
void TutorialController::WatchTutorialChestSlots() {
  UnwatchChestSlots();
  for (const Ref<ChestSlot>& slot : _chestPanel->Slots())
    if (slot && HoldsTutorialChest(*slot, ChestSlot::SlotState::Occupied)) {
      slot->State().Changed.Add(this, &TutorialController::ChestSlotStateOnChanged);
      _watchedSlots.emplace_back(slot);
    }
}

// Goes by the remembered list, not by a new search: a slot that has changed state would no longer
// match as Occupied and would keep its hook.
void TutorialController::UnwatchChestSlots() {
  for (const Ref<ChestSlot>& slot : _watchedSlots)
    if (slot) slot->State().Changed.Remove(this, &TutorialController::ChestSlotStateOnChanged);
  _watchedSlots.clear();
}

void TutorialController::ChestSlotOnClick(ButtonComponent& button) {
  button.Click.Remove(this, &TutorialController::ChestSlotOnClick);
  SetBlockerSpeed(1);
  StopFakingPosition(button.GetGameObject());
  RemoveObjectHighlight(button.GetTransform());
  const TutorialStage stage = GameData::TutorialStage();
  if (stage == TutorialStage::LockedChestSlots && _unlockChestButton) {
    Lift(*_unlockChestButton);
    _unlockChestButton->Clicked.Remove(this, &TutorialController::UnlockChestButtonOnClick);
    _unlockChestButton->Clicked.Add(this, &TutorialController::UnlockChestButtonOnClick);
    PlayBlocker("SlowAppearance", true);
    Send("LockedChests_Tutorial_Unlock_Button_Highlighted");
  } else if (stage == TutorialStage::LockedChestInProgress) {
    LockedChestsHighlightCloseButton();
  }
}

// The blocker goes but any slot watch stays on, so the end of the unlock can still bring the close
// button step.
void TutorialController::UnlockChestButtonOnClick() {
  _unlockChestButton->Clicked.Remove(this, &TutorialController::UnlockChestButtonOnClick);
  PutBack(*_unlockChestButton);
  HideBlocker();
  SetStage(TutorialStage::LockedChestInProgress);
  Send("LockedChests_Tutorial_Unlock_Button_Clicked");
}

void TutorialController::ChestSlotStateOnChanged(ChestSlot::SlotState state) {
  // Other states are steps on the way, so the watch stays on through them.
  if (state != ChestSlot::SlotState::Empty && state != ChestSlot::SlotState::Unlocked) return;
  UnwatchChestSlots();
  // During a round or away from the menu nothing is lifted; the stage is stored, so a later launch
  // can take the step up again.
  if (GameController::isGameStarted || GameController::Instance().isGameOver || !StartMenuScreen::IsShown()) return;
  if (!_chestWindow || !_chestWindow->GetGameObject().ActiveSelf()) {
    LaunchTutorial();
    return;
  }
  // Needed because the blocker was hidden when the unlock button was clicked.
  ShowBlocker();
  LockedChestsHighlightCloseButton();
}

void TutorialController::LockedChestsHighlightCloseButton() {
  // Windows that may still be open from the unlock are shut first, leaving the close button as the
  // control to touch.
  if (UIController* director = UIController::Instance()) {
    DialogWindow* explanation = director->PermissionsExplanationWindow();
    if (explanation && explanation->IsShown()) explanation->Close();
  }
  if (_parallelChestUnlockWindow && _parallelChestUnlockWindow->GetGameObject().ActiveSelf())
    _parallelChestUnlockWindow->Hide(true);
  if (GameObject::FindObjectOfType<NotEnoughCrownsScreen>()) NotEnoughCrownsScreen::Instance().Hide();
  if (_closeChestWindowButton) {
    Lift(*_closeChestWindowButton);
    _closeChestWindowButton->Clicked.Remove(this, &TutorialController::CloseChestHelmetButtonOnClick);
    _closeChestWindowButton->Clicked.Add(this, &TutorialController::CloseChestHelmetButtonOnClick);
  }
  PlayBlocker("SlowAppearance", true);
  // Restarted and then held for two seconds, the blocker's animation waits while the button is
  // already lifted and hooked.
  SetBlockerSpeed(0);
  Ref<TutorialController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kCloseButtonFreezeSeconds, [self] {
    if (self) self->SetBlockerSpeed(1);
  });
  Send("LockedChests_Tutorial_Close_Button_Highlighted");
}

void TutorialController::CloseChestHelmetButtonOnClick() {
  _closeChestWindowButton->Clicked.Remove(this, &TutorialController::CloseChestHelmetButtonOnClick);
  PutBack(*_closeChestWindowButton);
  HideBlocker();
  // Set before the launch, so that the launch works from the new stage. With one helmet the stage
  // stays as it is; with two it becomes Helmets.
  if (CollectedHelmetsCount() > 1) SetStage(TutorialStage::Helmets);
  LaunchTutorial();
  Send("LockedChests_Tutorial_Close_Button_Click");
}

}  // namespace korvath
