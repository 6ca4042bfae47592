/*
 * Checks which analytics events the tracker sends when the game's own signals fire. Each test sets
 * the saved counters, invokes a static event such as RoundFinished or RewardReceived, and compares
 * the strings that reached the plug-in bridge. The fixture gives every test its own preferences
 * folder and a tracker that is already listening. Counters and the wallet are static, so a test
 * sets the values it depends on first.
 */
#include "online/analytics/StatisticsTracker.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "channel/SDKFactory.h"
#include "core/RewardInformation.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "round/GameController.h"
#include "windows/RewardWindow.h"

namespace korvath {
namespace {

// What the tracker sends, as the analytics gateway hands it to the publisher's plug-in.
class StatisticsTrackerTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // The process id and test name keep the stores of tests running side by side apart.
    _folder =
        std::filesystem::temp_directory_path() / ("korvath-statistics-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
    StatisticsTracker::Initialize();
    StatisticsTracker::Initialize();  // once only: nothing below is sent twice
    PluginBridge::ClearCalls();
  }
  void TearDown() override {
    // The tracker stops listening before the plug-in and the preferences behind it go away.
    StatisticsTracker::Shutdown();
    PluginBridge::Unserve(SDKFactory::kHelperClass);
    TakeErrors();  // the gateway's traces stand in the error log while the publisher's switch is on
    SceneTest::TearDown();
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }
  // Returns the event strings since the last call and empties the record, so successive calls
  // never report the same event twice. Calls to other plug-in methods are dropped along with it.
  static std::vector<std::string> Sent() {
    std::vector<std::string> sent;
    for (const PluginBridge::Record& call : PluginBridge::Calls())
      if (call.method == "Android_EventStatistics") sent.push_back(call.args.at(0));
    PluginBridge::ClearCalls();
    return sent;
  }

  std::filesystem::path _folder;
};

TEST_F(StatisticsTrackerTest, ARoundEndCountsTheEarlyRoundsAndTheMilestonesAndTheRoundsCoins) {
  GameData::Resources::Coins().SetValue(100);
  struct Case {
    int sessions;
    int wallet;
    std::vector<std::string> sent;
  };
  // Coins were saved as 100, so a wallet of 130 reports a gain of 30, while 100 and 90 report no
  // coin event. Round numbers 20, 50 and 1000 get a GameNum event and 21 and 49 do not. The camera
  // event closes each list.
  const std::vector<Case> cases = {
      {20, 130, {"Coins|30Gameplay Coins", "GameNum_20|1", "Camera_landscape|1"}},
      {21, 100, {"Camera_landscape|1"}},
      {49, 90, {"Camera_landscape|1"}},
      {50, 100, {"GameNum_50|1", "Camera_landscape|1"}},
      {1000, 101, {"Coins|1Gameplay Coins", "GameNum_1000|1", "Camera_landscape|1"}},
  };
  for (const Case& round : cases) {
    GameSettings::SetGameSessionsAmount(round.sessions);
    GameController::Coins = round.wallet;
    GameController::RoundFinished.Invoke();
    EXPECT_EQ(Sent(), round.sent) << "round " << round.sessions;
  }
}

TEST_F(StatisticsTrackerTest, AWatchedVideoCountsWhateverItsTagAndAMilestoneComesFirst) {
  GameSettings::AdsCompleted().SetValue(9);
  // Drops whatever the step to 9 sent, so that the list below starts with the step to 10.
  Sent();
  GameSettings::AdsCompleted().SetValue(10);  // the manager counts before it tells the owners
  AdManager::AdFinished.Invoke("discardQuest2");
  AdManager::InterstitialShown.Invoke();
  GameController::TutorialFinished.Invoke();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"AdsCompleted_10|1", "Video_completed|1", "Interstitial_show|1",
                                              "Fifnish_Tutorial|1"}));
}

TEST_F(StatisticsTrackerTest, RewardsAreNamedByTheWindowThatGaveThem) {
  RewardInformation coins(ResourceType::Coins, 25, 25, 1, 5);
  coins.SetResourceAmount(25);
  RewardInformation stars(ResourceType::Stars, 3, 3, 1, 1);
  stars.SetResourceAmount(3);
  const std::vector<RewardInformation> rewards{coins, stars};
  // The source word comes from the window's name: QuestRewardWindow gives "Quest",
  // KingsChestWindow gives "Gift", and ChestWindow sends nothing even though it carries the same
  // two rewards.
  RewardWindow::RewardReceived.Invoke("QuestRewardWindow", rewards);
  RewardWindow::RewardReceived.Invoke("ChestWindow", rewards);
  RewardWindow::RewardReceived.Invoke("KingsChestWindow", {stars});
  EXPECT_EQ(Sent(), (std::vector<std::string>{"Coins|25QuestCoins", "Stars|3QuestStars", "Stars|3GiftStars"}));
}

}  // namespace
}  // namespace korvath
