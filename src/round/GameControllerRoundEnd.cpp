// The round director's end of a round: the revive offer, the revive, game over with the coin merge, the best
// score, the reset for the next round, the helmet preview and the end of the first-session tutorial.
#include <cmath>
#include <utility>

#include "arsenal/followers/FollowersManager.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "online/analytics/GameAnalytics.h"
#include "online/social/NativeLeaderboards.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "progression/tutorial/TutorialLevelController.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "round/MusicScript.h"
#include "ui/PiggyBankBonus.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"

namespace korvath {

namespace {

constexpr float kOfferDelay = 1;        // seconds of game time before the revive offer shows
constexpr float kGameOverDelay = 1;     // before the game-over screen, after a death
constexpr float kDeclinedDelay = 0.1f;  // before the game-over screen, after a declined offer
constexpr float kTutorialLoopDelay = 0.7f;
constexpr float kTapTextDelay = 1.5f;
constexpr int kPhaseForRevive = 1;  // a revive is offered above this phase in Volcano and Summerland

// The largest threshold the score passes, largest first.
constexpr std::pair<int, const char*> kScoreEvents[] = {
    {300, "300_Score_Passed"}, {250, "250_Score_Passed"}, {200, "200_Score_Passed"}, {150, "150_Score_Passed"},
    {100, "100_Score_Passed"}, {75, "75_Score_Passed"},   {50, "50_Score_Passed"},   {20, "20_Score_Passed"},
};

void MusicGameOver() {
  if (MusicScript::Instance) MusicScript::Instance->GameOver();
}

}  // namespace

void GameController::OfferRevive() {
  const WorldName world = LevelController::CurrentWorldName().Value();
  const bool adventure = world == WorldName::Tropics || world == WorldName::Ghostland || world == WorldName::Downhill;
  // The tutorial never offers a revive, and too few sessions rule it out everywhere. In Volcano or
  // Summerland phase 1 still means game over and phase 2 gets the offer; the three adventure
  // worlds skip the phase test.
  const bool offered = !IsTutorial && (Phase().Value() > kPhaseForRevive || adventure) &&
                       GameSettings::GameSessionsAmount() >= GameSettings::ReviveUnlockRound();
  if (!offered) {
    OnGameOver(true);
    return;
  }
  // The round stops here without `RoundFinished`: a declined offer raises it through
  // `OnGameOver(false)`, while a revived round has not finished yet.
  isGameStarted = false;
  // The offer ends in OnRevive or OnGameOver(false).
  Ref<korvath::UIController> ui = UIController;
  CoroutinesHolder::Instance().AfterSeconds(kOfferDelay, [ui] {
    if (ui) ui->OfferRevive();
  });
  MusicGameOver();
}

// Undoes the stop made by `OfferRevive` and carries the same round on: points, coins and phase
// keep their values, and `RoundStarted` is not raised again.
void GameController::OnRevive() {
  isGameStarted = true;
  isGameOver = false;
  if (UIController) UIController->IsUiActive = false;
  if (CharacterController* hero = PlayerCharacter()) hero->Revive();
  if (MusicScript::Instance) MusicScript::Instance->GameStart();
}

void GameController::OnGameOver(bool withDelay) {
  ExtentionMethods::SafeInvoke(RoundFinished);
  // A death in the tutorial loops its block instead of ending the round. The early return skips
  // the coin merge and the game-over screen, and `isGameStarted` keeps its value.
  if (IsTutorial) {
    Ref<GameController> self(this);
    CoroutinesHolder::Instance().AfterSeconds(kTutorialLoopDelay, [self] {
      if (!self || !self->LevelBlock_Tutorial) return;
      if (auto* tutorial = self->LevelBlock_Tutorial->GetComponent<TutorialLevelController>()) tutorial->Restart();
    });
    isGameOver = false;
    Points = 0;
    LevelController::Instance().SetIsGameOver(false);
    if (ScoreScript) ScoreScript->Score = 0;
    return;
  }
  MergeCoins();
  isGameStarted = false;
  isGameOver = true;
  if (UIController) UIController->IsUiActive = true;
  Ref<korvath::UIController> ui = UIController;
  CoroutinesHolder::Instance().AfterSeconds(withDelay ? kGameOverDelay : kDeclinedDelay, [ui] {
    if (ui) ui->GameOver();
  });
  MusicGameOver();
}

void GameController::MergeCoins() {
  ObservableSecureInt32& stored = GameData::Resources::Coins();
  // A second call, as when `GameReset` follows `OnGameOver`, stops here because both amounts are
  // already equal, so the piggy bank pays once for the same coins.
  if (Coins <= stored.Value()) return;  // coins spent meanwhile never lower the wallet
  const int earned = (Coins - stored.Value()).Decoded();
  // The bonus must come before the store below, since it raises `Coins` itself. With 100 stored,
  // 140 in `Coins` and the multiplier at 1.5, 40 were earned, floor(40 * 0.5) = 20 is added, and
  // 160 is stored.
  if (GameData::Characters::IsCollected(_piggyBankId))
    AddPiggyBankBonus(static_cast<int>(std::floor(static_cast<float>(earned) * (_piggyBankEarnedGoldMultiplier - 1))));
  stored.SetValue(Coins);
}

void GameController::AddPiggyBankBonus(int count) {
  Coins = Coins + count;
  if (korvath::UIController* director = korvath::UIController::Instance())
    if (korvath::PiggyBankBonus* bonus = director->PiggyBankBonus()) {
      bonus->SetBonus(count);
      bonus->Show();
    }
}

// Raises only the running wallet; the stored coins catch up in `MergeCoins`.
void GameController::AddCoin(int CoinsNum) { Coins = Coins + CoinsNum; }

// Call it before `GameReset`, which zeroes the points it compares. Equalling the best score is not
// a record.
bool GameController::ScoreApply() {
  const WorldName world = LevelController::CurrentWorldName().Value();
  if (Points <= GameData::GetWorldHighscore(world)) return false;
  GameData::SetWorldHighscore(world, Points.Decoded());
  if (GameSettings::IsLocalSocialAutoAuthenticationRequired() && _nativeLeaderboards)
    _nativeLeaderboards->ReportScore(Points.Decoded(), world);
  // Only the first match is sent, so the table has to stay in descending order. The test is
  // strict: a record of 101 sends the event for 100, a record of 100 the one for 75, and 20 or
  // less sends none.
  for (const auto& [threshold, name] : kScoreEvents) {
    if (Points > threshold) {
      GameAnalytics::NewDesignEvent(name, "1");
      break;
    }
  }
  return true;
}

// `Reset` listeners run first, while the old hero and the old points are still there.
// `isGameStarted` is not touched, so a caller that ends a running round clears it itself, as
// `FirstPrSavingReset` does.
void GameController::GameReset() {
  ExtentionMethods::SafeInvoke(Reset);
  if (MusicScript::Instance) MusicScript::Instance->GameReset();
  // Has to precede `SetHero`: ending the test drive only changes the worn helmet, and the new hero
  // is then built with it.
  if (GameData::Characters::IsTestDriveActive() && TestDriveCounter == 0) StopTestDrive();
  SetHero();
  FollowersManager::Instance().ResetFollowers();
  ResetPhase();
  isGameOver = false;
  Points = 0;
  if (ScoreScript) ScoreScript->Score = 0;
  TowerJump = false;
  // Banks the coins of a round that came here without `OnGameOver`, such as the princess's first
  // rescue.
  MergeCoins();
}

void GameController::CharacterFitting(const std::string& characterId) {
  CharacterController* helmet = FindHelmet(characterId);
  // Checked before the old hero is destroyed, so an unknown id leaves him in place.
  if (!helmet) {
    Log::Error("CharacterFitting: unable to find character with id: {}", characterId);
    return;
  }
  CharacterController* hero = PlayerCharacter();
  if (hero && hero->Id == characterId) return;
  if (hero) Destroy(hero->GetGameObject());
  SetPlayerCharacter(&Instantiate(*helmet, GetHeroStartPosition()));
  CacheHeroForCamera();
}

// `IsTutorial` stays true until `ShowTapText` runs 1.5 seconds later, so until then a death would
// still take the tutorial's path.
void GameController::StopTutorial() {
  isGameStarted = false;
  SetExclam();
  Ref<GameController> self(this);
  CoroutinesHolder::Instance().AfterSeconds(kTapTextDelay, [self] {
    if (self) self->ShowTapText();
  });
  LevelController::Instance().HeightCorrect();
  if (UIController) {
    UIController->HideAllCurrencyPanel();
    UIController->ShowCurtains();
    // The tutorial's run is over: its pause button goes with it, not over the fly-by and the start menu.
    UIController->HidePauseButton();
  }
  ExtentionMethods::SafeInvoke(TutorialFinished);
}

void GameController::ShowTapText() {
  if (CharacterController* hero = PlayerCharacter()) {
    // Distance is counted afresh from where he stands, so the tutorial's run earns no points in
    // the round that follows.
    hero->StartX = hero->GetTransform().Position().x;
    hero->Dist = 0;
  }
  IsTutorial = false;
  if (UIController) UIController->IsUiActive = true;
  Go();
  _isGoButtonActive = true;
  LevelController::Instance().StopVertCorrect();
  Points = 0;
}

// Clearing both flags makes the fly-by count as neither running nor done at the new block;
// `IsIntroPause` is left as it was.
void GameController::SetIntroBlock(int introBlockNum) {
  IsIntroPlaying = false;
  IsIntroPlayed = false;
  IntroBlock = introBlockNum;
}

}  // namespace korvath
