#pragma once
#include <vector>
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routines.h"

namespace korvath {

class ButtonComponent;
class GameObject;
class BuySkinButton;
class TestDriveButton;
class DailyOffer;
class KingRewardButton;
class LastMoments;
class Leaderboard;
class ShareLastMomentsWindow;
class Window;
class ReviveOffer;
class WatchAdButton;
class RateButton;
class FollowUsComponent;

/// The screen after a round: the restart button, the score's end pose, the best score and the currency strip.
/// It settles a new highscore first; on a new best from the eleventh round on it shows no offer that time.
class GameOverScreen final : public Component {
 public:
  /// Runs the game-over rules and shows the screen 0.3 s later.
  void TryToActivate();
  void Show();
  void Hide(bool immediately);
  /// Opens the revive offer unless it is open already.
  void OfferRevive();

  bool IsShown() const { return _isShown; }
  bool IsNewHighscore() const { return _isNewHighscore; }

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  void OfferKingsReward();
  /// Plays the round's last moments back, once per run of the game, one time in eleven.
  bool OfferLastMoments();
  void ShareLastMomentsWindowOnClosed(Window& window);
  void ShareButtonOnClick(ButtonComponent& button);
  void LeaderboardButtonOnClick(ButtonComponent& button);
  bool OfferHelmet();
  /// During a test drive: the lent helmet for good, or the limited offer that holds it.
  void OfferTestDrivenHelmet();
  bool OfferPacks();
  /// One time in four after a round that moved a quest on: the quests window, read-only, for a while.
  bool ShowUpdatedQuests();
  static void HideRoundProgress();
  /// Helmets lent for a video, one per test-drive button, drawn from the locked test-drive helmets.
  bool OfferTestDrives();
  void RestartOnClick(ButtonComponent& button);
  void GameControllerOnReset();
  void ScheduleShow(RoutineHandle* handle, float seconds);

  Ref<GameObject> _centralButtonsContainer;
  Ref<ButtonComponent> _restartButton;
  Ref<ButtonComponent> _openShareLastMomentsButton;
  Ref<ButtonComponent> _openLeaderboardButton;
  Ref<GameObject> _crown;
  Ref<GameObject> _crowns;
  Ref<GameObject> _star;
  Ref<GameObject> _starsText;
  Ref<GameObject> _currencyBack;
  Ref<korvath::ReviveOffer> _reviveOffer;
  Ref<KingRewardButton> _kingRewardButton;
  Ref<WatchAdButton> _watchAdButton;
  Ref<DailyOffer> _dailyCrownsOffer;
  Ref<BuySkinButton> _buySkinButton;
  Ref<BuySkinButton> _buyPiggyBankButton;
  Ref<LastMoments> _lastMoments;
  Ref<ShareLastMomentsWindow> _shareLastMomentsWindow;
  Ref<korvath::Leaderboard> _leaderboard;
  Ref<GameObject> _premiumPacksView;
  Ref<GameObject> _testDriveButtonsContainer;
  Ref<RateButton> _rateButton;
  Ref<FollowUsComponent> _followUsButton;
  std::vector<Ref<TestDriveButton>> _testDriveButtons;
  RoutineHandle _showHandle;
  RoutineHandle _lastMomentsHandle;
  RoutineHandle _questsDisplayHandle;
  float _questUpdatedDisplayTime = 3;
  int _lastMomentShownCount = 0;
  bool _isShown = false;
  bool _isNewHighscore = false;
  int _testDriveCooldown = 0;
};

}  // namespace korvath
