/*
 * Leads the player through one tutorial at a time, driven by the stored stage. LaunchTutorial can
 * be called again and again: it lets a revive offer take over, drops stages that can no longer
 * finish, then has Dispatch show what the stage calls for if the right screen is open. With no
 * tutorial pending, ChooseNextTutorial takes the first one whose conditions hold. A typical step
 * shows the blocker, highlights one button and listens for its click, and the click handler takes
 * the tutorial further.
 */
#include "progression/tutorial/TutorialController.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/animation/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollView.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"
#include "progression/TutorialStage.h"
#include "progression/quests/QuestModel.h"
#include "progression/quests/QuestsManager.h"
#include "round/CameraMover.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/InputManager.h"
#include "ui/DisplayableComponent.h"
#include "ui/KingRewardButton.h"
#include "ui/ReviveOffer.h"
#include "ui/StartMenuScreen.h"
#include "ui/UIController.h"
#include "ui/Window.h"
#include "windows/ChestPanel.h"
#include "windows/ChestWindow.h"
#include "windows/KingsChestWindow.h"
#include "windows/LockedChestRarity.h"
#include "windows/ParallelChestUnlockWindow.h"
#include "windows/quests/QuestRewardWindow.h"
#include "windows/quests/QuestsWindow.h"
#include "windows/tower/TowerScreen.h"

namespace korvath {

KORVATH_COMPONENT(TutorialController);

namespace {
constexpr int kChestSlotsCount = 4;

void Send(std::string_view event) { GameAnalytics::NewDesignEvent(event, "1"); }

// Only the Occupied state counts: an ordinary chest that is already Unlocked does not make this
// true.
bool IsOtherChestOccupyingASlot() {
  for (int slot = 0; slot < kChestSlotsCount; ++slot)
    if (GameData::LockedChests::GetChestSlotState(slot).Value() == ChestSlot::SlotState::Occupied &&
        GameData::LockedChests::GetLockedChestRarityBySlotIndex(slot) != LockedChestRarity::Tutorial)
      return true;
  return false;
}

// Every state but Empty counts, so the tutorial chest is found both while it is locked and once it
// is unlocked.
bool IsTutorialChestInSlot() {
  for (int slot = 0; slot < kChestSlotsCount; ++slot)
    if (GameData::LockedChests::GetChestSlotState(slot).Value() != ChestSlot::SlotState::Empty &&
        GameData::LockedChests::GetLockedChestRarityBySlotIndex(slot) == LockedChestRarity::Tutorial)
      return true;
  return false;
}

// Null when there is no UI controller, so callers test the result before use.
QuestsWindow* TheQuestsWindow() {
  return UIController::Instance() ? UIController::Instance()->QuestsWindow() : nullptr;
}
}  // namespace

void TutorialController::Describe(Fields& fields) {
  fields("_blocker", _blocker);
  fields("_content", _content);
  fields("_chestWindow", _chestWindow);
  fields("_parallelChestUnlockWindow", _parallelChestUnlockWindow);
  fields("_chestPanel", _chestPanel);
  fields("_unlockChestButton", _unlockChestButton);
  fields("_closeChestWindowButton", _closeChestWindowButton);
  fields("_openQuestsWindowButton", _openQuestsWindowButton);
  fields("_questsHintContainer", _questsHintContainer);
  fields("_questsHintAcceptButton", _questsHintAcceptButton);
  fields("_takeQuestRewardButton", _takeQuestRewardButton);
  fields("_closeQuestsRewardWindowButton", _closeQuestsRewardWindowButton);
  fields("_closeQuestsRewardWindowButtonAnimator", _closeQuestsRewardWindowButtonAnimator);
  fields("_questRewardWindow", _questRewardWindow);
  fields("_useHeartButton", _useHeartButton);
  fields("_helmetsButton", _helmetsButton).Optional();
  fields("_helmetsScrollRect", _helmetsScrollRect).Optional();
  fields("_shopScrollRect", _shopScrollRect).Optional();
  fields("_helmetsScreenAnimator", _helmetsScreenAnimator).Optional();
  fields("_buyHelmetButton", _buyHelmetButton).Optional();
  fields("_useHelmetButton", _useHelmetButton).Optional();
  fields("_closeHelmetsScreenButton", _closeHelmetsScreenButton).Optional();
  fields("_shopBlocker", _shopBlocker);
  fields("_shopButton", _shopButton);
  fields("_shopScreen", _shopScreen);
  fields("_kingRewardButton", _kingRewardButton);
  fields("_kingsChestWindow", _kingsChestWindow);
  fields("_rewardWindowCloseButton", _rewardWindowCloseButton);
  fields("_rewardWindowCloseButtonAnimator", _rewardWindowCloseButtonAnimator);
  fields("_shopCloseButton", _shopCloseButton);
  fields("_startAdventure", _startAdventure);
  fields("_openTowerScreenButton", _openTowerScreenButton);
  fields("_tapToStart", _tapToStart);
  fields("_towerScreen", _towerScreen);
  fields("_levelBlocksContainer", _levelBlocksContainer);
  fields("_closeTowerScreenButton", _closeTowerScreenButton);
  fields("_downhillOrientationButtonTemplate", _downhillOrientationButtonTemplate).Optional();
  fields("_downhillIceObstacleHintButtonTemplate", _downhillIceObstacleHintButtonTemplate).Optional();
  fields("_downhillSecondOrientationDisplayTimeOffset", _downhillSecondOrientationDisplayTimeOffset).AtLeast(0);
  fields("_iceObstacleTutorialTracker", _iceObstacleTutorialTracker).Optional();
  fields("_openFollowersWindowButton", _openFollowersWindowButton).Optional();
  fields("_closeFollowersWindowButton", _closeFollowersWindowButton).Optional();
  fields("_FollowersObject", _FollowersObject).Optional();
}

void TutorialController::Awake() {
  _instance = Ref<TutorialController>(this);
  // Remembered once so that IsBlocker can compare objects by identity.
  _blockerObject = Ref<GameObject>(&_blocker->GetGameObject());
  // A process killed while waiting for the round after the first tower floor wakes up at the free spell, before
  // the start menu's first launch.
  if (GameData::TutorialStage() == TutorialStage::TowerWatchNewSpell) SetStage(TutorialStage::TowerGetFreeSpell);
  // One killed with the king's chest window open wakes up with that window closed: kept, the stage would hide the
  // window's video offer for good.
  if (GameData::TutorialStage() == TutorialStage::KingsShopComplete) SetStage(TutorialStage::None);
}

void TutorialController::Start() {
  WatchDownhill();
  // The component stays enabled only if there are phantom buttons to look after.
  SetEnabled(!_phantomButtons.empty());
}

// Static events such as Reset and TouchStarted outlive this component, so each subscription has to
// be taken back here, or a later event would call into a destroyed object.
void TutorialController::OnDestroy() {
  CameraMover::ZoomedIn.Remove(this, &TutorialController::CameraMoverOnZoomedIn);
  // The wait for the next round ends with this object, so the stage steps back to the free spell,
  // just as Awake does after a killed process.
  if (GameData::TutorialStage() == TutorialStage::TowerWatchNewSpell) SetStage(TutorialStage::TowerGetFreeSpell);
  if (_isRewardWatched)
    RewardWindow::RewardReceived.Remove(this, &TutorialController::QuestRewardWindowOnRewardReceived);
  if (_questRewardWindow) _questRewardWindow->Closed.Remove(this, &TutorialController::QuestRewardWindowOnClosed);
  UnwatchChestSlots();
  InputManager::TouchStarted.Remove(this, &TutorialController::InputManagerOnTouchStarted);
  if (_isKingsRewardWatched)
    RewardWindow::RewardReceived.Remove(this, &TutorialController::KingsRewardWindowOnRewardReceived);
  if (_kingsChestWindow) _kingsChestWindow->Closed.Remove(this, &TutorialController::KingsChestWindowOnClosed);
  GameController::Reset.Remove(this, &TutorialController::GameControllerOnReset);
  UnwatchWorlds();
  UnwatchTracker();
}

int TutorialController::CollectedHelmetsCount() { return static_cast<int>(GameData::Characters::Collected().size()); }

// False for a null object and also when the blocker itself has gone, so two nulls never count as a
// match.
bool TutorialController::IsBlocker(const GameObject* object) {
  return object && _blockerObject && object == _blockerObject.Get();
}

void TutorialController::SetStage(TutorialStage stage) { GameData::SetTutorialStage(stage); }

// Steps that point at start menu buttons ask this first: the menu must be on screen and no round
// begun.
bool TutorialController::IsMenuGateOpen() { return StartMenuScreen::IsShown() && !GameController::isGameStarted; }

void TutorialController::LaunchTutorial() {
  // Nothing is taught before the first session has been counted.
  if (GameSettings::GameSessionsAmount() < 1) return;
  // The order matters. The revive override may replace the stage, the reset rule then judges the
  // stage that is left, and Dispatch reads the result from the store.
  ApplyReviveOverride();
  ApplyResetRule();
  Dispatch();
}

// Overwrites whatever stage was pending without saving it. A tutorial cut short this way is not
// lost if its conditions still hold: an unfinished Quests stage, for example, is chosen again once
// the stage is back to None.
void TutorialController::ApplyReviveOverride() {
  if (GameSettings::GameSessionsAmount() < GameSettings::ReviveUnlockRound() || GameData::Tutorial::IsReviveUsed() ||
      !ReviveOffer::IsShown())
    return;
  Send("Revive_GameOver_Tutorial_Started");
  SetStage(TutorialStage::ReviveGameOverScreen);
}

// Stages whose moment cannot come back are dropped, so that they hold back no later tutorial.
void TutorialController::ApplyResetRule() {
  const TutorialStage stage = GameData::TutorialStage();
  const bool quests = stage == TutorialStage::Quests || stage == TutorialStage::QuestsInProgress;
  bool reset = quests && (!QuestsManager::AreQuestsAvailable() || GameData::IsQuestsTutorialComplete());
  // The helmets lesson needs a second helmet to put on: with 1 collected the stage is dropped,
  // with 2 it stays.
  reset = reset || (stage == TutorialStage::Helmets && CollectedHelmetsCount() < 2);
  if (reset) {
    Log::Error("Resetting {} tutorial stage", TutorialStageName(stage));
    SetStage(TutorialStage::None);
    // Dispatch runs next, finds None and can choose another tutorial within the same launch.
    return;
  }
  // The locked-chest stages wait for the tutorial chest in a slot; once it has gone, and no chest window is open,
  // the chain goes on as its close would have.
  const bool chests = stage == TutorialStage::LockedChestSlots || stage == TutorialStage::LockedChestInProgress;
  // An open chest window keeps the stage even when the slot is already empty, because closing that
  // window moves the chain on itself.
  if (chests && !IsTutorialChestInSlot() && !(_chestWindow && _chestWindow->GetGameObject().ActiveSelf())) {
    Log::Info("The tutorial chest has left its slot: the {} tutorial stage goes on", TutorialStageName(stage));
    // More than one helmet is asked for here to match the reset test above; with fewer, the next
    // launch would drop the Helmets stage again.
    const bool helmets = stage == TutorialStage::LockedChestInProgress && CollectedHelmetsCount() > 1;
    SetStage(helmets ? TutorialStage::Helmets : TutorialStage::None);
  }
}

// Shows the step for the stored stage, or nothing when its screen is not open; the stage is then
// kept and a later launch tries again. ChooseNextTutorial calls back into this method after
// storing a new stage. That cannot go round in circles, since none of the stages it stores leads
// to another choice.
void TutorialController::Dispatch() {
  switch (GameData::TutorialStage()) {
    case TutorialStage::None:
    case TutorialStage::KingsShopComplete:
    // These stages hold nothing back. If no tutorial qualifies, the stored stage is left as it is.
    case TutorialStage::ReviveStartScreen: ChooseNextTutorial(); return;
    case TutorialStage::KingsShop:
      // The lesson needs a gift that can be taken now. While the next one still lies ahead the
      // stage is given up, and a new choice waits for the next launch.
      if (GameData::NextGiftTime().Value() > TrustedClock::Now()) {
        SetStage(TutorialStage::None);
        return;
      }
      ShowShopButton();
      return;
    case TutorialStage::Helmets: ShowHelmetsButton(); return;
    case TutorialStage::Quests: {
      QuestsWindow* window = TheQuestsWindow();
      // The lesson has two entries: with the window already open it goes straight to the hint,
      // otherwise the menu button that opens the window is highlighted.
      if (window && window->IsShown()) {
        ShowQuestsHint();
        Send("Quests_Tutorial_Hint_Button_Highlighted");
      } else if (IsMenuGateOpen() && _openQuestsWindowButton) {
        ShowBlocker();
        // Launches repeat while the stage stays the same, so the handler is removed before it is
        // added; otherwise one click would run it several times.
        _openQuestsWindowButton->Clicked.Remove(this, &TutorialController::OpenQuestsWindowButtonOnClick);
        _openQuestsWindowButton->Clicked.Add(this, &TutorialController::OpenQuestsWindowButtonOnClick);
        Lift(*_openQuestsWindowButton);  // its phantom keeps its place through a turn of the screen
      }
      return;
    }
    case TutorialStage::QuestsInProgress: {
      QuestsWindow* window = TheQuestsWindow();
      QuestModel* complete = nullptr;
      if (window)
        for (QuestModel* model : window->ViewModels())
          if (model->IsComplete()) {
            complete = model;
            break;
          }
      // Until a quest is complete there is nothing to point at, and the player goes on
      // undisturbed.
      if (!complete) return;
      // On a game-over screen the window is not blocked even if it is shown; the step then needs
      // the menu gate like any other.
      if (window->IsShown() && !GameController::Instance().isGameOver) {
        BlockQuestsWindow(*complete);
      } else if (IsMenuGateOpen() && _openQuestsWindowButton) {
        ShowBlocker();
        _openQuestsWindowButton->Clicked.Remove(this, &TutorialController::OpenQuestWindowButtonInProgressOnClick);
        _openQuestsWindowButton->Clicked.Add(this, &TutorialController::OpenQuestWindowButtonInProgressOnClick);
        Lift(*_openQuestsWindowButton);  // its phantom keeps its place through a turn of the screen
      }
      return;
    }
    case TutorialStage::Tower: ShowTowerButton("Tower_Tutorial_Open_Button_Highlighted"); return;
    case TutorialStage::TowerGetFreeSpell: ShowTowerButton("Tower_Tutorial_Open_Button_2nd_Highlighted"); return;
    // Nothing to show during this wait. Awake and OnDestroy turn the stage back to
    // TowerGetFreeSpell if it is cut short.
    case TutorialStage::TowerWatchNewSpell: return;
    case TutorialStage::LockedChestSlots:
      if (IsMenuGateOpen())
        HighlightChestSlot(ChestSlot::SlotState::Occupied, true, "LockedChests_Tutorial_Chest_Slot_Highlighted");
      return;
    case TutorialStage::LockedChestInProgress:
      if (IsMenuGateOpen())
        HighlightChestSlot(ChestSlot::SlotState::Unlocked, false,
                           "LockedChests_Tutorial_Unlocked_Chest_Slot_Highlighted");
      return;
    case TutorialStage::ReviveGameOverScreen:
      // The same conditions as in ApplyReviveOverride, tested again because the stage may have
      // been stored by an earlier launch.
      if (GameSettings::GameSessionsAmount() < GameSettings::ReviveUnlockRound() ||
          GameData::Tutorial::IsReviveUsed()) {
        // The free revive cannot come any more: the stage would hold back every later tutorial.
        Log::Error("Preventing ReviveTutorial blocking");
        SetStage(TutorialStage::None);
        ChooseNextTutorial();
        return;
      }
      // With no offer on screen the stage is kept and waits for the next one.
      if (ReviveOffer::IsShown()) ShowReviveHeart();
      return;
    case TutorialStage::Followers:
      if (IsMenuGateOpen()) ShowFollowersButton();
      return;
    case TutorialStage::AdventuresPortal: ShowStartAdventure(); return;
    default: return;
  }
}

// The order of the tests is the order of priority, and the first match wins: a waiting tutorial
// chest comes before the king's shop, then followers, quests, tower and the adventures portal. The
// stage is stored before Dispatch is called, because Dispatch reads it from the store.
void TutorialController::ChooseNextTutorial() {
  // The chest must still lie in a slot. Without that test ApplyResetRule would drop the stage at
  // the next launch and it would be chosen anew each time.
  if (GameData::LockedChests::GetGatheredLockedChestsCountByRarity(LockedChestRarity::Tutorial) >= 1 &&
      !GameData::Tutorial::IsFreeLockedChestUsed() && IsTutorialChestInSlot()) {
    Send("LockedChests_Tutorial_Started");
    SetStage(TutorialStage::LockedChestSlots);
    Dispatch();
    return;
  }
  if (GameSettings::KingChestsAmount().Value() == 0 && IsOtherChestOccupyingASlot()) {
    Send("Shop_Tutorial_Started");
    SetStage(TutorialStage::KingsShop);
    Dispatch();
    return;
  }
  if (GameData::Followers::GetIsFollowerAvailable(FollowerType::Princess) && !GameData::IsFollowersTutorialComplete()) {
    Send("Followers_Tutorial_Started");
    SetStage(TutorialStage::Followers);
    Dispatch();
    return;
  }
  // The opposite of the quests test in ApplyResetRule, so a stage chosen here is not dropped at
  // the next launch while nothing has changed.
  if (QuestsManager::AreQuestsAvailable() && !GameData::IsQuestsTutorialComplete()) {
    Send("Quests_Tutorial_Started");
    SetStage(TutorialStage::Quests);
    Dispatch();
    return;
  }
  // The tower must still be at level 0 and its first upgrade affordable, so that the player can
  // really carry out the step. At a price of 5 stars, 4 are too few and 5 are enough.
  if (GameSettings::GameSessionsAmount() >= GameSettings::TowerUnlockRound() &&
      GameData::Tower::CurrentLevel().Value().Decoded() == 0 &&
      static_cast<int32_t>(GameData::Resources::Stars()) >= GameData::Tower::GetLevelUpgradePrice(0)) {
    Send("Tower_Tutorial_Started");
    SetStage(TutorialStage::Tower);
    Dispatch();
    return;
  }
  if (!GameData::IsAdventuresPortalLocked() && !GameData::Tutorial::IsAdventuresPortalTutorialComplete())
    SetStage(TutorialStage::AdventuresPortal);  // nothing shows until the adventures window opens
}

// No menu gate: the adventures window opens from the portal in a round.
void TutorialController::ShowStartAdventure() {
  UIController* ui = UIController::Instance();
  Window* window = ui ? ui->AdventuresWindow() : nullptr;
  // A button whose position is already faked is being shown by an earlier launch and must not be
  // set up a second time.
  if (!window || !window->GetGameObject().ActiveSelf() || !_startAdventure || IsFaked(_startAdventure->GetGameObject()))
    return;
  // Without energy nothing is shown, but the stage stays, so a launch with energy to spend can
  // still show it.
  if (GameData::Resources::Energy().Value().Decoded() <= 0) return;
  ShowBlocker();
  FakeObjectPosition(_startAdventure->GetGameObject());
  HighlightObject(_startAdventure->GetTransform());
  _startAdventure->Click.Remove(this, &TutorialController::StartAdventureOnClick);
  _startAdventure->Click.Add(this, &TutorialController::StartAdventureOnClick);
}

void TutorialController::StartAdventureOnClick(ButtonComponent& button) {
  // Marked complete before the stage is cleared: ChooseNextTutorial tests this flag, and would
  // otherwise pick the portal tutorial again.
  GameData::Tutorial::SetIsAdventuresPortalTutorialComplete(true);
  SetStage(TutorialStage::None);
  // Undoes what ShowStartAdventure set up, step for step. With the handler gone, later clicks on
  // the button no longer touch the tutorial stage.
  button.Click.Remove(this, &TutorialController::StartAdventureOnClick);
  StopFakingPosition(button.GetGameObject());
  RemoveObjectHighlight(button.GetTransform());
  HideBlocker();
}

}  // namespace korvath
