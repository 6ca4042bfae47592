#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "core/MonoSingleton.h"
#include "core/Observable.h"
#include "core/SecureInt32.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/support/AnimationCurve.h"
#include "platform/support/Color.h"
#include "platform/time/DateTime.h"

namespace korvath {

class BackButtonHandler;
class CharacterController;
class ChestScript;
class ExclamScript;
class GameObject;
class GirlScript;
class HeroTower;
class LevelBlock;
class NativeLeaderboards;
class ScoreScript;
class ShareLastMomentsWindow;
struct SetHighscoreResponseModel;
class TutorialController;
class UIController;

/// The round director. It boots the game state, places the hero, waits for the tap that starts a round, turns the
/// distance the hero has run into points (at most one a frame, one per 4 units), drives the per-point countdowns
/// of chests, scrolls and background objects, raises the phase, and ends the round with a revive offer or game
/// over. It owns the class-wide state that every feature reads: whether a round runs, the score, the wallet, the
/// phase, the hero; and the round's events.
class GameController final : public MonoSingleton<GameController> {
 public:
  // Class-wide state.
  static inline Event<CharacterController&> CharacterSelected;
  /// Once per scored point (not per dash), before the point is added.
  static inline Event<CharacterController&> PlayerDashed;
  /// The first step of `GameReset`.
  static inline Event<> Reset;
  static inline Event<> TutorialFinished;
  static inline Event<> RoundStarted;
  /// The first step of `OnGameOver`.
  static inline Event<> RoundFinished;

  /// A round is running.
  static inline bool isGameStarted = false;
  /// The score of the running round.
  static inline SecureInt32 Points = 0;
  /// The wallet: the stored coins plus those picked up in the running round.
  static inline SecureInt32 Coins = 0;
  static inline bool IsNoBlood = false;
  static inline Color VolcanoColorStatic{1, 1, 1, 1};

  static CharacterController* PlayerCharacter();
  /// Stores the hero, then raises `CharacterSelected`.
  static void SetPlayerCharacter(CharacterController* hero);
  static Observable<int>& Phase();
  static bool IsGamePaused() { return _isGamePaused; }
  static void SetIsGamePaused(bool paused) { _isGamePaused = paused; }
  static bool IsGoButtonActive() { return _isGoButtonActive; }
  static void SetIsGoButtonActive(bool active) { _isGoButtonActive = active; }

  // Editor values and the round's own state, read by other features.
  float Version = 1.6f;
  Ref<GameObject> ItemsManager;
  Ref<GirlScript> Princess;
  float PrincessStealTimeout = 0;
  bool isGameOver = false;
  Ref<korvath::ScoreScript> ScoreScript;
  std::vector<int> PhaseBorders;
  int PointsToChest = 50;
  int PointsToScroll = 100;
  int PointsToThirdPlanObj = 30;
  int PointsToThirdPlanObjVolcano = 60;
  Ref<korvath::UIController> UIController;
  bool IsTutorial = false;
  Ref<korvath::HeroTower> HeroTower;
  bool TowerJump = false;
  bool IsIntroPlayed = false;
  bool IsIntroPlaying = false;
  bool IsIntroPause = false;
  int IntroBlock = 0;
  int TestDriveCounter = 0;
  int FollowersTestDriveCounter = 0;
  Ref<ExclamScript> Exclam;
  Ref<GameObject> BigEyes;
  Ref<GameObject> TowerChestSpawn;
  Ref<ChestScript> GiftTowerChestPref;
  Ref<ChestScript> TowerChestPref;
  Ref<ChestScript> TowerChest;
  Ref<LevelBlock> LevelBlock_Tutorial;
  Ref<LevelBlock> LevelBlock_Tutorial_Pref;

  korvath::TutorialController* TutorialController() const;
  const AnimationCurve& DownhillSpeedPointsCurve() const { return _downhillSpeedPoinsCurve; }
  GameObject* InvulnerabilityEffect() const { return _invulnerabilityEffect.Get(); }

  /// Starts a round, or steps the intro fly-by; the play-field tap and `ShowTapText` call it.
  void Go();
  /// Destroys the current hero and makes the selected helmet's hero at the start; places the tower chest.
  void SetHero();
  glm::vec3 GetHeroStartPosition() const;
  void SetExclam();
  void UpdatePhase();

  /// A revive for the dead hero when the round allows one, else game over.
  void OfferRevive();
  void OnRevive();
  void OnGameOver(bool withDelay);
  static void AddPiggyBankBonus(int count);
  static void AddCoin(int CoinsNum);
  /// Counts an opened king's chest and sets when the next gift is due; from the second on, its reminders too.
  static void ScheduleGift();
  /// Stores the score when it beats the world's best; true when it did.
  bool ScoreApply();
  void GameReset();
  /// Lends the helmet for `GameSettings::NormalTestDriveCount` rounds and resets the round in it.
  void StartTestDrive(const std::string& characterId);
  /// Ends a helmet test drive: the lent helmet is locked again and the chosen one worn; the hero is not rebuilt.
  static void StopTestDrive();
  /// Grabs the princess's rescue, watermarked, and shows it in the share window under her title.
  void PrincessSaveShareScreen();
  /// Swaps the hero for a preview of another helmet; stores nothing.
  void CharacterFitting(const std::string& characterId);
  void StopTutorial();
  void ShowTapText();
  void SetIntroBlock(int introBlockNum);
  /// The hero entered a rescue block's first trigger: the phase's follower is rescued and he walks on.
  void FollowerSaving();
  /// The hero reached the captive princess. False on her first rescue ever, which ends the round its own way
  /// (a pause, a reset, the share window); true otherwise, and she flies home.
  bool PrincessSaved();
  void FirstPrSavingReset();
  /// After a long absence: the princess's steal time moves on, or, when it has come, she is stolen.
  void PrincessCheck();
  /// Grants the energy that has come back since the stored restore time, on the trusted clock.
  static void UpdateEnergy();
  /// Reschedules the next restore and the full-energy notice; listens to the stored energy.
  void EnergyOnChanged(SecureInt32 value);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void InputManagerOnTouchStarted(const std::vector<GameObject*>& touched);
  /// The game server's answer to a highscore upload: the world's best becomes the stored value.
  void OnReceivedSetHighscoreResponse(std::optional<SetHighscoreResponseModel> model);
  void ButtonOnClick();
  void StepIntro();
  void ScorePoint(CharacterController& hero);
  void ResetPhase();
  void MergeCoins();
  /// The helmet template of `id`, or entry 0 (logged) when the stored id is no longer listed.
  CharacterController* SelectedHeroTemplate();
  static CharacterController* FindHelmet(std::string_view id);
  void CacheHeroForCamera();
  /// The tutorial block's start point; the block is made first when there is none.
  glm::vec3 TutorialStartPosition();
  /// The gift chest, or the ordinary one, at the tower.
  void PlaceTowerChest();
  static bool AllLaterHelmetsUnlocked();

  static inline Ref<CharacterController> _playerCharacter;
  static inline bool _isGamePaused = false;
  static inline bool _isEnergyListened = false;  // the round director reschedules what a grant changes
  static inline bool _isGoButtonActive = true;

  int _curPointsToChest = 10;
  int _curPointsToScroll = 100;
  int _curPointsToThirdPlanObj = 0;
  std::optional<DateTime> _pauseTimer;
  Color _volcanoColor{1, 1, 1, 1};
  float _piggyBankEarnedGoldMultiplier = 1.5f;
  std::string _piggyBankId = "piggy_bank";
  Ref<korvath::TutorialController> _tutorialController;
  int _nextBorder = 0;
  Ref<GameObject> _invulnerabilityEffect;
  std::string _energyRestoredKey;
  Ref<BackButtonHandler> _backButtonHandler;
  AnimationCurve _downhillSpeedPoinsCurve;
  bool _isFirstTimeSave = false;
  int _rescuePoints = 0;  // the princess's rescue round's points, which its reset zeroes before the share window
  Ref<ShareLastMomentsWindow> _shareLastMomentsWindow;
  Ref<NativeLeaderboards> _nativeLeaderboards;
};

}  // namespace korvath
