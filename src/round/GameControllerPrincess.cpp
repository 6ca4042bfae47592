// The round director's part in the followers: a rescue in the level, the princess's first rescue with its own
// ending, and her being stolen after a long absence.
#include "arsenal/followers/FollowersManager.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/data/GameDataFollowers.h"
#include "level/princess/GirlScript.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/UIController.h"

namespace korvath {

namespace {
constexpr float kFirstRescuePause = 5;  // the hero and the princess stand together before the reset
constexpr float kShareDelay = 2;        // after the reset, before the moment is captured
constexpr double kLongAbsence = 3600;   // device seconds away after which she may be stolen
}  // namespace

void GameController::FollowerSaving() {
  if (!GameData::Followers::GetWasFollowerSaved(FollowerType::Princess)) _isFirstTimeSave = true;
  FollowersManager::Instance().Saving(Phase().Value());
  if (CharacterController* hero = PlayerCharacter()) hero->WalkForward();
}

bool GameController::PrincessSaved() {
  if (!_isFirstTimeSave) return true;
  Ref<GameController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kFirstRescuePause, [self] {
    if (self) self->FirstPrSavingReset();
  });
  if (UIController) UIController->HideUi();
  if (CharacterController* hero = PlayerCharacter()) hero->SetIsJustStanding(true);
  return false;
}

void GameController::FirstPrSavingReset() {
  // The rescue ends the round as a death does: the quests and the energy hear of it once, and the next rescue
  // is no longer the first.
  _isFirstTimeSave = false;
  ExtentionMethods::SafeInvoke(RoundFinished);
  _rescuePoints = Points.Decoded();
  ScoreApply();
  GameReset();
  isGameStarted = false;
  if (CharacterController* hero = PlayerCharacter()) hero->SetIsJustStanding(false);
  _isGoButtonActive = false;
  if (UIController) UIController->IsUiActive = false;
  Ref<GameController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kShareDelay, [self] {
    if (self) self->PrincessSaveShareScreen();
  });
}

void GameController::OnApplicationPause(bool paused) {
  if (paused) {
    _pauseTimer = DeviceClock::Now();
    return;
  }
  if (!_pauseTimer) return;
  if (DateTime::TotalSeconds(DeviceClock::Now() - *_pauseTimer) > kLongAbsence) PrincessCheck();
  _pauseTimer.reset();
}

void GameController::PrincessCheck() {
  if (!GameData::Followers::GetWasFollowerSaved(FollowerType::Princess) ||
      !GameData::Followers::IsPrincessStealTimeSet())
    return;
  if (GameData::Followers::PrincessNextStealTime() > TrustedClock::Now()) {
    GameData::Followers::SetPrincessNextStealTime(TrustedClock::Now().AddSeconds(PrincessStealTimeout));
    PushNotifications::Instance().RegisterNotification(PushNotificationId::PrincessStolenNotification,
                                                       "Princess stolen", PrincessStealTimeout, 0);
    return;
  }
  if (GirlScript* princess = Princess.Get()) Destroy(princess->GetGameObject());
  Princess = {};
  // The expired steal time stays: without one a rescued princess would count as with the player again.
  IsIntroPlayed = false;
  IsIntroPlaying = false;
  IsIntroPause = false;
  // She is not left standing by the tower either.
  FollowersManager::Instance().ResetFollowers();
}

}  // namespace korvath
