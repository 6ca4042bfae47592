/*
 * Static handlers are attached to the events of the settings, the reward window, the round and the
 * adverts, and each turns what it hears into GameAnalytics calls. They keep no state beyond the
 * flag that guards subscription; counts and coins are read from their owners when an event
 * arrives.
 */
#include "online/analytics/StatisticsTracker.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/RewardInformation.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "online/analytics/GameAnalytics.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"
#include "round/GameplayCamera.h"
#include "windows/RewardWindow.h"

namespace korvath {

namespace {

// Matched exactly: a count of 10 sends an event, 11 sends none.
constexpr std::array kAdsMilestones{1, 5, 10, 20, 50, 100};
constexpr std::array kRoundMilestones{50, 100, 500, 1000};
// Session counts up to 20 are each reported; after that only the round milestones are, so 21 to 49
// send nothing.
constexpr int kEveryRoundBelow = 21;

// The word a reward's event carries for the window that gave it; empty for windows that send none.
std::string_view SourceOf(std::string_view windowType) {
  // Compared with the window's type name as text, so a renamed window must be changed here too or
  // its rewards go unreported.
  if (windowType == "AdRewardWindow") return "ADS_Reward";
  if (windowType == "KingsChestWindow") return "Gift";
  if (windowType == "QuestRewardWindow") return "Quest";
  return {};
}

}  // namespace

void StatisticsTracker::Initialize() {
  // Without this guard a second call would add the handlers again and each event would be sent
  // twice.
  if (_isInitialized) return;
  _isInitialized = true;
  GameSettings::AdsCompleted().Changed.Add(&StatisticsTracker::AdsCompletedOnChanged);
  RewardWindow::RewardReceived.Add(&StatisticsTracker::RewardWindowOnRewardReceived);
  GameController::RoundFinished.Add(&StatisticsTracker::GameControllerOnRoundFinished);
  GameController::TutorialFinished.Add(&StatisticsTracker::GameControllerOnTutorialFinished);
  AdManager::AdFinished.Add(&StatisticsTracker::AdManagerOnAdFinished);
  AdManager::InterstitialShown.Add(&StatisticsTracker::AdManagerOnInterstitialShown);
}

// The removals mirror Initialize one for one; a handler added there needs its removal here, or a
// later Initialize would attach it twice.
void StatisticsTracker::Shutdown() {
  if (!_isInitialized) return;
  _isInitialized = false;
  GameSettings::AdsCompleted().Changed.Remove(&StatisticsTracker::AdsCompletedOnChanged);
  RewardWindow::RewardReceived.Remove(&StatisticsTracker::RewardWindowOnRewardReceived);
  GameController::RoundFinished.Remove(&StatisticsTracker::GameControllerOnRoundFinished);
  GameController::TutorialFinished.Remove(&StatisticsTracker::GameControllerOnTutorialFinished);
  AdManager::AdFinished.Remove(&StatisticsTracker::AdManagerOnAdFinished);
  AdManager::InterstitialShown.Remove(&StatisticsTracker::AdManagerOnInterstitialShown);
}

void StatisticsTracker::AdsCompletedOnChanged(int count) {
  if (std::find(kAdsMilestones.begin(), kAdsMilestones.end(), count) != kAdsMilestones.end())
    GameAnalytics::NewDesignEvent("AdsCompleted_" + std::to_string(count), "1");
}

void StatisticsTracker::RewardWindowOnRewardReceived(std::string_view windowType,
                                                     const std::vector<RewardInformation>& rewards) {
  const std::string_view source = SourceOf(windowType);
  if (source.empty()) return;
  for (const RewardInformation& reward : rewards) {
    const std::string_view resource = EnumText(reward.GetResourceType());
    // Amount, source and resource are joined without separators: 5 of a resource from the kings'
    // chest gives "5Gift" followed by the resource's name, which is also the key.
    GameAnalytics::NewResourceEvent(
        resource, std::to_string(reward.ResourceAmount()) + std::string(source) + std::string(resource));
  }
}

void StatisticsTracker::GameControllerOnRoundFinished() {
  const std::vector<GameController*> directors = GameObject::FindObjectsOfType<GameController>();
  // A tutorial round reports its restart and nothing else: no coins, session count or camera.
  if (!directors.empty() && directors.front()->IsTutorial) {
    GameAnalytics::NewDesignEvent("Tutorial_restart", "1");
    return;
  }
  // The round's coins are merged into the wallet after this event.
  const int32_t gained = GameController::Coins.Decoded() - GameData::Resources::Coins().Value().Decoded();
  if (gained > 0) GameAnalytics::NewResourceEvent("Coins", std::to_string(gained) + "Gameplay Coins");
  GameAnalytics::NewProgressionEvent("Level", std::to_string(GameController::Points.Decoded()));
  const int sessions = GameSettings::GameSessionsAmount();
  // Session 20 passes the first test and session 50 the second.
  if (sessions < kEveryRoundBelow ||
      std::find(kRoundMilestones.begin(), kRoundMilestones.end(), sessions) != kRoundMilestones.end())
    GameAnalytics::NewDesignEvent("GameNum_" + std::to_string(sessions), "1");
  const std::vector<GameplayCamera*> cameras = GameObject::FindObjectsOfType<GameplayCamera>();
  // With no camera in the scene the round is reported as landscape.
  const bool portrait = !cameras.empty() && cameras.front()->IsPortrait();
  GameAnalytics::NewDesignEvent(portrait ? "Camera_portrait" : "Camera_landscape", "1");
}

void StatisticsTracker::GameControllerOnTutorialFinished() { GameAnalytics::NewDesignEvent("Fifnish_Tutorial", "1"); }

void StatisticsTracker::AdManagerOnAdFinished(std::string /*tag*/) {
  // The tag is ignored, so every rewarded end counts alike, whatever it paid for.
  GameAnalytics::NewDesignEvent("Video_completed", "1");
}

void StatisticsTracker::AdManagerOnInterstitialShown() { GameAnalytics::NewDesignEvent("Interstitial_show", "1"); }

}  // namespace korvath
