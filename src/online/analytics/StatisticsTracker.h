#pragma once
#include <string_view>
#include <vector>

namespace korvath {

class RewardInformation;

/// Turns the game's events into analytics: completed-advert milestones, rewards by the window that gave them,
/// each round's end, the end of the first tutorial, every watched advert and every interstitial. It listens once
/// per process, for good.
class StatisticsTracker {
 public:
  /// Subscribes once; later calls do nothing.
  static void Initialize();
  /// Stops listening, so that a later `Initialize` subscribes again. The game never stops; tests that share a
  /// process do.
  static void Shutdown();

 private:
  static void AdsCompletedOnChanged(int count);
  static void RewardWindowOnRewardReceived(std::string_view windowType, const std::vector<RewardInformation>& rewards);
  static void GameControllerOnRoundFinished();
  static void GameControllerOnTutorialFinished();
  static void AdManagerOnAdFinished(std::string tag);
  static void AdManagerOnInterstitialShown();

  static inline bool _isInitialized = false;
};

}  // namespace korvath
