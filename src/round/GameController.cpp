/*
 * Runs a round from the waiting hero to the running score. Awake repairs stored selections and
 * subscribes to events, and Start decides between tutorial, intro and menu before SetHero places
 * the hero. A touch that hits nothing leads to Go, which steps the intro or starts the round. From
 * then on Update turns the hero's distance into points, and ScorePoint drives everything paced by
 * the score: blocks, chests, scrolls, background objects and music, while UpdatePhase moves the
 * phase on.
 */
#include "round/GameController.h"

#include "arsenal/followers/FollowersManager.h"
#include "channel/ChannelHelper.h"
#include "core/CoroutinesHolder.h"
#include "core/ExtentionMethods.h"
#include "core/PlayerPrefs.h"
#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataSettings.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "core/texts/LocalizationText.h"
#include "core/texts/TextLocalizator.h"
#include "enemies/ParticlesManager.h"
#include "level/ChestScript.h"
#include "level/LevelBlock.h"
#include "level/LevelController.h"
#include "level/SpawnController.h"
#include "level/princess/GirlScript.h"
#include "level/tower/HeroTower.h"
#include "online/analytics/GameAnalytics.h"
#include "online/analytics/StatisticsTracker.h"
#include "online/server/Client.h"
#include "online/server/ServerModels.h"
#include "online/sharing/ShareLastMomentsWindow.h"
#include "online/social/NativeLeaderboards.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/Application.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "progression/TutorialStage.h"
#include "progression/tutorial/TutorialController.h"
#include "round/CharacterController.h"
#include "round/ExclamScript.h"
#include "round/InputManager.h"
#include "round/MusicScript.h"
#include "ui/BackButtonHandler.h"
#include "ui/ScoreScript.h"
#include "ui/UIController.h"

namespace korvath {

KORVATH_COMPONENT(GameController);

namespace {
constexpr int kSessionsBeforePhaseOne = 4;  // more sessions than this start every round in phase 1
constexpr int kFrameRate = 60;
constexpr int kVolcanoBackgroundMin = 25;
}  // namespace

void GameController::Describe(Fields& fields) {
  fields("Version", Version).Above(0);
  fields("PrincessStealTimeout", PrincessStealTimeout).AtLeast(0);
  // ResetPhase and UpdatePhase index this list by phase, so it must not be empty.
  fields("PhaseBorders", PhaseBorders).NotEmpty().AtLeast(1);
  // The countdown in ScorePoint is tested for exactly 0 after being lowered; reloaded with 0 it
  // would go straight to -1 and miss its turn.
  fields("PointsToChest", PointsToChest).AtLeast(1);
  fields("PointsToScroll", PointsToScroll).AtLeast(1);
  fields("PointsToThirdPlanObj", PointsToThirdPlanObj).AtLeast(1);
  // Keeps the random range used in the volcano world from being empty.
  fields("PointsToThirdPlanObjVolcano", PointsToThirdPlanObjVolcano).Above(kVolcanoBackgroundMin);
  fields("Exclam", Exclam);
  fields("BigEyes", BigEyes).Optional();
  fields("TowerChestSpawn", TowerChestSpawn).Optional();
  fields("_volcanoColor", _volcanoColor);
  fields("_piggyBankEarnedGoldMultiplier", _piggyBankEarnedGoldMultiplier).AtLeast(1);
  fields("_piggyBankId", _piggyBankId).NotEmpty();
  fields("_invulnerabilityEffect", _invulnerabilityEffect).Optional();
  fields("_energyRestoredKey", _energyRestoredKey);
  fields("_downhillSpeedPoinsCurve", _downhillSpeedPoinsCurve);
  fields("UIController", UIController).Optional();
  fields("ScoreScript", ScoreScript).Optional();
  fields("_backButtonHandler", _backButtonHandler).Optional();
  fields("HeroTower", HeroTower).Optional();
  fields("_shareLastMomentsWindow", _shareLastMomentsWindow).Optional();
  fields("Princess", Princess).Optional();
  fields("LevelBlock_Tutorial_Pref", LevelBlock_Tutorial_Pref).Optional();
  fields("GiftTowerChestPref", GiftTowerChestPref).Optional();
  fields("TowerChestPref", TowerChestPref).Optional();
  fields("_tutorialController", _tutorialController).Optional();
  fields("_nativeLeaderboards", _nativeLeaderboards).Optional();
}

CharacterController* GameController::PlayerCharacter() { return _playerCharacter.Get(); }

// Listeners of CharacterSelected receive a reference, so clearing the hero with null raises no
// event.
void GameController::SetPlayerCharacter(CharacterController* hero) {
  _playerCharacter = hero;
  if (hero) ExtentionMethods::SafeInvoke(CharacterSelected, *hero);
}

// Created on first use and shared by the whole process, so the phase outlives any one controller;
// ResetPhase sets it again on each Start.
Observable<int>& GameController::Phase() {
  static Observable<int> phase(0);
  return phase;
}

// The type needs its namespace here because the method of the same name hides it within the class.
korvath::TutorialController* GameController::TutorialController() const { return _tutorialController.Get(); }

void GameController::Awake() {
  MonoSingleton::Awake();
  if (const auto& list = GameSettings::CharactersList(); !list.empty() && list.front()) {
    const std::string& first = list.front()->Id;
    // The first helmet listed is also the fallback in SelectedHeroTemplate, so it has to be
    // unlocked for every player.
    if (GameData::Characters::IsUnlocked(first) != SecureBoolean::True()) GameData::Characters::Unlock(first);
  }
  // A test drive left behind by a process that ended mid-drive, while the player wears a helmet of his own.
  if (GameData::Characters::IsTestDriveActive())
    for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
      if (helmet && GameData::Characters::IsInUse(helmet->Id) &&
          GameData::Characters::IsUnlocked(helmet->Id) == SecureBoolean::True()) {
        StopTestDrive();
        break;
      }
  // A follower on trial does not carry over into a new controller: both the selection and the
  // trial mark are cleared.
  if (GameData::Followers::TestDriveFollowerType().has_value()) {
    GameData::Followers::SelectedFollowerType().SetValue(std::nullopt);
    GameData::Followers::SetTestDriveFollowerType(std::nullopt);
  }
  Coins = GameData::Resources::Coins().Value();
  InputManager::TouchStarted.Add(this, &GameController::InputManagerOnTouchStarted);
  if (Client* client = Client::Instance())
    client->ReceivedSetHighscoreResponse.Add(this, &GameController::OnReceivedSetHighscoreResponse);
  // The root of the back-key stack: with no window open, the back key starts the exit flow.
  if (_backButtonHandler) _backButtonHandler->SetCloseMethod([] { ChannelHelper::ExitApp(); });
  // The energy listener first, so that what the first update grants is rescheduled at once.
  GameData::Resources::Energy().Changed.Add(this, &GameController::EnergyOnChanged);
  _isEnergyListened = true;
  RoundFinished.Add(&GameController::UpdateEnergy);
  UpdateEnergy();
  StatisticsTracker::Initialize();
}

// Undoes the subscriptions made in Awake. The events outlive this object, so a handler left behind
// would be called on a destroyed controller. The client is looked up again because it may not
// exist.
void GameController::OnDestroy() {
  MonoSingleton::OnDestroy();
  InputManager::TouchStarted.Remove(this, &GameController::InputManagerOnTouchStarted);
  if (Client* client = Client::Instance())
    client->ReceivedSetHighscoreResponse.Remove(this, &GameController::OnReceivedSetHighscoreResponse);
  GameData::Resources::Energy().Changed.Remove(this, &GameController::EnergyOnChanged);
  _isEnergyListened = false;
  RoundFinished.Remove(&GameController::UpdateEnergy);
}

void GameController::Start() {
  if (PlayerPrefs::GetFloat("Version", 0) < Version) {
    PlayerPrefs::SetFloat("Version", Version);
    GameSettings::SetIsRateButtonPressed(false);  // an update may ask for a rating again
  }
  LocalizationText::Initialize();
  // No session played and no stored intro time marks a first launch. isGameStarted is set right
  // away because the hero ignores touches without it.
  if (GameSettings::GameSessionsAmount() == 0 && !PlayerPrefs::HasKey("NextIntroTime")) {
    IsTutorial = true;
    isGameStarted = true;
    GameAnalytics::NewDesignEvent("Tutorial_started", "1");
  }
  ResetPhase();
  Application::SetTargetFrameRate(kFrameRate);
  if (UIController && UIController->BestScore())
    UIController->BestScore()->SetParams({GameData::GetWorldHighscore(LevelController::CurrentWorldName().Value())});
  IsNoBlood = GameData::Settings::IsBloodTurnedOff();
  // With no followers to handle, the intro counts as played, so Go skips StepIntro and the menu
  // appears at once.
  if (!FollowersManager::Instance().CheckFollowers()) {
    IsIntroPlayed = true;
    if (UIController) UIController->ShowStartMenu();
  }
  VolcanoColorStatic = _volcanoColor;
  // Has to follow the decisions above: SetHero reads IsTutorial for the spawn point, and both
  // IsTutorial and IsIntroPlayed for the marker.
  SetHero();
  FollowersManager::Instance().ResetFollowers();
}

void GameController::ResetPhase() {
  Phase().SetValue(GameSettings::GameSessionsAmount() > kSessionsBeforePhaseOne ? 1 : 0);
  // The border must always belong to the current phase: phase 1 takes the second entry of
  // PhaseBorders.
  _nextBorder = PhaseBorders[static_cast<size_t>(Phase().Value())];
}

// Replaces the current hero with a fresh copy of the selected helmet and sets up what depends on
// him. If no helmet can be found, it returns before touching anything, and the old hero stays.
void GameController::SetHero() {
  CharacterController* helmet = SelectedHeroTemplate();
  if (!helmet) return;
  const glm::vec3 spawn = IsTutorial ? TutorialStartPosition() : GetHeroStartPosition();
  // Outside the tutorial its block is no longer needed; clearing the pointer lets
  // TutorialStartPosition build a new one later.
  if (!IsTutorial && LevelBlock_Tutorial) {
    Destroy(LevelBlock_Tutorial->GetGameObject());
    LevelBlock_Tutorial = nullptr;
  }
  if (CharacterController* old = _playerCharacter.Get()) Destroy(old->GetGameObject());
  SetPlayerCharacter(&Instantiate(*helmet, spawn));
  PlaceTowerChest();
  CacheHeroForCamera();
  // Before the intro the hero waits under a marker, and the touch that will start the fly-by is
  // armed.
  if (!IsIntroPlayed && !IsTutorial) {
    SetExclam();
    _isGoButtonActive = true;
  }
}

// Builds the tutorial block on the first call and reuses it afterwards. Without a block or a start
// point in it, the hero starts at the normal position.
glm::vec3 GameController::TutorialStartPosition() {
  if (!LevelBlock_Tutorial && LevelBlock_Tutorial_Pref) LevelBlock_Tutorial = &Instantiate(*LevelBlock_Tutorial_Pref);
  const GameObject* start = LevelBlock_Tutorial ? LevelBlock_Tutorial->StartPoint() : nullptr;
  return start ? start->GetTransform().Position() : GetHeroStartPosition();
}

// The tower's gift waits there until it is taken, or until every helmet but the first two is unlocked anyway.
void GameController::PlaceTowerChest() {
  // The old chest goes first, so calling this for every new hero leaves at most one chest.
  if (TowerChest) Destroy(TowerChest->GetGameObject());
  TowerChest = nullptr;
  if (!TowerChestSpawn) return;
  const glm::vec3 at = TowerChestSpawn->GetTransform().Position();
  if (!GameData::IsTowerGiftChestOpened() && !AllLaterHelmetsUnlocked()) {
    if (!GiftTowerChestPref) return;
    TowerChest = &Instantiate(*GiftTowerChestPref, at);
    // Marks the gift, which sets it apart from the ordinary tower chest made in the other branch.
    TowerChest->IsGiftTowerChest = true;
  } else if (TowerChestPref) {
    TowerChest = &Instantiate(*TowerChestPref, at);
  }
}

// Starts at index 2 because the first two helmets do not count. Empty entries are skipped, and a
// list of two or fewer gives true.
bool GameController::AllLaterHelmetsUnlocked() {
  const auto& list = GameSettings::CharactersList();
  for (size_t i = 2; i < list.size(); ++i)
    if (list[i] && GameData::Characters::IsUnlocked(list[i]->Id) != SecureBoolean::True()) return false;
  return true;
}

void GameController::CacheHeroForCamera() { LevelController::Instance().SetRigidBody(); }

CharacterController* GameController::FindHelmet(std::string_view id) {
  for (const Ref<CharacterController>& helmet : GameSettings::CharactersList())
    if (helmet && helmet->Id == id) return helmet.Get();
  return nullptr;
}

CharacterController* GameController::SelectedHeroTemplate() {
  const std::string id = GameData::Characters::SelectedCharacterId();
  if (CharacterController* helmet = FindHelmet(id)) return helmet;
  // A stored id that is no longer listed (a helmet taken out of the game) would leave no hero and no round
  // could start: the default helmet stands in. No id at all is a player who never chose one.
  if (!id.empty()) Log::Error("Not found characterId: {}", id);
  const auto& list = GameSettings::CharactersList();
  return list.empty() ? nullptr : list.front().Get();
}

// Once the tower has a floor, the hero waits on top of it, slightly left of the camera target: a
// target at (3, 12) puts him at (2.3, 12, -0.1). Otherwise he gets the fixed spot on the ground.
glm::vec3 GameController::GetHeroStartPosition() const {
  if (HeroTower && GameData::Tower::CurrentLevel().Value().Decoded() >= 1)
    if (const Transform* top = HeroTower->CameraTargetTransform()) {
      const glm::vec3 at = top->Position();
      return {at.x - 0.7f, at.y, -0.1f};
    }
  return {-2.55f, -3, -0.1f};
}

void GameController::SetExclam() {
  if (!_playerCharacter) return;
  ExclamScript& marker = Instantiate(*Exclam, _playerCharacter->GetTransform().Position());
  marker.parent = _playerCharacter;
}

void GameController::InputManagerOnTouchStarted(const std::vector<GameObject*>& touched) {
  // Until SetHero or StepIntro arms it, touches do not reach Go from here.
  if (!_isGoButtonActive) return;
  // Waiting for the round after the first tower floor, a touch on the tutorial's blocker alone starts it too.
  const bool blockerOnly = touched.size() == 1 && TutorialController::IsBlocker(touched.front()) &&
                           GameData::TutorialStage() == TutorialStage::TowerWatchNewSpell;
  if (touched.empty() || blockerOnly) Go();
}

// Decides what a starting touch means: the tutorial's start, a step of the intro, or a new round.
// While the camera zooms in or out, the touch is ignored.
void GameController::Go() {
  if (!_playerCharacter) return;
  LevelController& level = LevelController::Instance();
  if (level.Zooming() || level.ZoomingOut()) return;
  // Start has already set isGameStarted for the tutorial, so only the interface and the listeners
  // are told; neither the session count nor the test-drive counters change.
  if (IsTutorial) {
    if (UIController) {
      UIController->IsUiActive = false;
      UIController->GameStart();
    }
    ExtentionMethods::SafeInvoke(RoundStarted);
    return;
  }
  const bool introPlayed = IsIntroPlayed;
  if (!introPlayed) {
    StepIntro();
    return;
  }
  // Stops a second touch from starting, and counting, the same round again.
  if (isGameStarted || isGameOver || TowerJump) return;
  if (UIController) {
    if (!UIController->IsUiActive) return;
    // Switched off before anything else happens, so further taps fail the test above.
    UIController->IsUiActive = false;
    UIController->GameStart();
  }
  level.GameStart();
  isGameStarted = true;
  TowerJump = true;
  GameSettings::SetGameSessionsAmount(GameSettings::GameSessionsAmount() + 1);
  if (MusicScript::Instance) MusicScript::Instance->GameStart();
  ExtentionMethods::SafeInvoke(RoundStarted);
  if (ParticlesManager* particles = ParticlesManager::Instance()) particles->GameStart();
  // A round on a test drive uses up one of its rounds instead of adding to the helmet's played
  // count.
  if (TestDriveCounter <= 0) {
    const std::string& id = _playerCharacter->Id;
    GameData::Characters::SetPlayedRoundCount(id, GameData::Characters::GetPlayedRoundCount(id) + 1);
  } else {
    --TestDriveCounter;
  }
  // A counter at 0 is left alone, so the clearing happens once. From 2, the first start lowers it
  // to 1, and the second lowers it to 0 and drops the follower's selection.
  if (FollowersTestDriveCounter > 0 && --FollowersTestDriveCounter == 0) {
    GameData::Followers::SelectedFollowerType().SetValue(std::nullopt);
    GameData::Followers::SetTestDriveFollowerType(std::nullopt);
  }
}

// The intro fly-by's two taps: the first flies to the intro block, the second, once there, flies back.
void GameController::StepIntro() {
  if (!UIController || !UIController->IsUiActive) return;
  LevelController& level = LevelController::Instance();
  if (!IsIntroPlaying) {
    UIController->HideStartMenu();
    // Ignores taps during the flight. The second tap has an effect only when IsUiActive is true
    // again and IsIntroPause is set.
    UIController->IsUiActive = false;
    level.ShowIntroBlock(IntroBlock);
    IsIntroPlaying = true;
    _isGoButtonActive = true;
    if (MusicScript::Instance) MusicScript::Instance->GameStart();
    UIController->HideBotPanel();
    // Reset only after ShowIntroBlock has used the value.
    IntroBlock = 0;
  } else if (IsIntroPause) {
    level.ReturnToBegin();
    UIController->HideUnlockLine();
    if (GameObject* share = UIController->CustomShareButton()) share->SetActive(false);
    UIController->IsUiActive = true;
    UIController->HideStartMenu();
    UIController->HideBotPanel();
  }
}

void GameController::Update() {
  // One point per 4 units, in single precision as the stored scores were made; at most one a frame, so a hero
  // far ahead of his score catches up over several frames. The rule does not ask whether a round runs.
  if (CharacterController* hero = _playerCharacter.Get();
      hero && !IsTutorial && hero->Dist * 0.5f > static_cast<float>(Points.Decoded()) * 2)
    ScorePoint(*hero);
  // The comparison is strict, so a border of 50 is crossed at 51 points.
  if (Points > _nextBorder && Phase().Value() != static_cast<int>(PhaseBorders.size())) UpdatePhase();
}

// Awards one point and advances every countdown by one. The scroll cooldown, the block check and
// the PlayerDashed listeners run before Points is raised, so they still see the previous score.
void GameController::ScorePoint(CharacterController& hero) {
  hero.UpdateScrollCooldown();
  LevelController& level = LevelController::Instance();
  level.BlockCheck();
  ExtentionMethods::SafeInvoke(PlayerDashed, hero);
  Points = Points + 1;
  const int points = Points.Decoded();
  if (MusicScript::Instance) MusicScript::Instance->DistUpdate(points);
  if (ScoreScript) ScoreScript->Score = points;
  if (--_curPointsToChest == 0) {
    if (level.SpawnController) level.SpawnController->IsChestTime = true;
    // Reloaded even when there is no SpawnController; otherwise the counter would go below 0 and
    // no longer meet the test.
    _curPointsToChest = PointsToChest;
  }
  if (--_curPointsToScroll == 0) {
    // A scroll needs at least one tower floor and a spell that can be offered. If either is
    // lacking, this turn is lost and a full new countdown begins.
    if (level.SpawnController && GameData::Tower::CurrentLevel().Value().Decoded() >= 1 &&
        GameData::Tower::GetRandomAvailableSpellData())
      level.SpawnController->IsScrollTime = true;
    _curPointsToScroll = PointsToScroll;
  }
  // Testing for 0 or less means a counter that begins at 0 produces an object with the first
  // point.
  if (--_curPointsToThirdPlanObj <= 0) {
    level.CreateBackgroundObject();
    // The volcano world draws a new random gap each time, while the others use a fixed one.
    _curPointsToThirdPlanObj = LevelController::CurrentWorldName().Value() == WorldName::Volcano
                                   ? Random::Range(kVolcanoBackgroundMin, PointsToThirdPlanObjVolcano)
                                   : PointsToThirdPlanObj;
  }
}

// With borders of 50, 120 and 300, 51 points lead from phase 0 to 1 and 121 to phase 2. At 301 the
// last phase stays and the border moves to 400, which keeps Update from coming back here every
// frame.
void GameController::UpdatePhase() {
  const int phase = Phase().Value();
  if (phase < static_cast<int>(PhaseBorders.size()) - 1) {
    Phase().SetValue(phase + 1);
    _nextBorder = PhaseBorders[static_cast<size_t>(phase + 1)];
  } else {
    _nextBorder += 100;
  }
}

void GameController::ButtonOnClick() { ChannelHelper::ExitApp(); }

}  // namespace korvath
