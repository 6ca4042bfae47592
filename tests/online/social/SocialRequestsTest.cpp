// The follow-us and rate requests, and the stored social account record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "channel/SDKFactory.h"
#include "channel/VendraLogger.h"
#include "core/PlayerPrefs.h"
#include "core/settings/GameSettings.h"
#include "desktop/LinksStandIn.h"
#include "online/social/SocialNetworkData.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/content/Content.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

class SocialRequestsTest : public testing::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Content::SetRoot(KORVATH_CONTENT_DIR);
    VendraLogger::SetDebug(false);  // the channel's traces of analytics events are error lines
    _folder =
        std::filesystem::temp_directory_path() / ("korvath-social-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    // Reports success for whatever link it is given.
    LinksStandIn::Install([](const std::string&) { return true; });
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
    // Drops whatever calls the set-up recorded, so that Events sees just those of the test.
    PluginBridge::ClearCalls();
  }
  void TearDown() override {
    PluginBridge::Unserve(SDKFactory::kHelperClass);
    LinksStandIn::Uninstall();
    // The debug switch outlives the fixture, so it is put back on for later tests in the process.
    VendraLogger::SetDebug(true);
    SceneTest::TearDown();
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }
  // The analytics events sent, as "key|value".
  static std::vector<std::string> Events() {
    std::vector<std::string> sent;
    // Other plugin calls are skipped and the order of sending is kept. The at(0) throws if an
    // event call has no argument.
    for (const auto& call : PluginBridge::Calls())
      if (call.method == "Android_EventStatistics") sent.push_back(call.args.at(0));
    return sent;
  }

  std::filesystem::path _folder;
};

TEST_F(SocialRequestsTest, RatingOpensTheStorePageAndCountsTheSessionsItCameAfter) {
  // The session count comes back as the value of the event, "RateButton|14".
  GameSettings::SetGameSessionsAmount(14);
  SocialNetworksManager::ProcessRateRequest();
  EXPECT_EQ(LinksStandIn::Opened(), std::vector<std::string>{GameSettings::AndroidAppLink()});
  EXPECT_EQ(Events(), std::vector<std::string>{"RateButton|14"});
  EXPECT_EQ(PlayerPrefs::GetInt("RateUsPressed"), 1);
  // Rating and following keep separate flags, and a rate request must leave the follow flag alone.
  EXPECT_EQ(PlayerPrefs::GetInt("FollowUsPressed"), 0);
}

TEST_F(SocialRequestsTest, EachFollowRequestOpensItsOwnGroup) {
  // The instance is fetched before the calls are cleared, so plugin calls made while it is created
  // do not count as events of the requests.
  SocialNetworksManager& manager = SocialNetworksManager::Instance();
  PluginBridge::ClearCalls();
  manager.ProcessFollowWeiboRequest();
  manager.ProcessFollowVkRequest();
  manager.ProcessFollowFbRequest();
  EXPECT_EQ(LinksStandIn::Opened(),
            (std::vector<std::string>{GameSettings::WeiboGroupLink(), GameSettings::VKontakteGroupLink(),
                                      GameSettings::FacebookGroupLink()}));
  // Weibo and VK share one event name while Facebook has its own, so the first two can be told
  // apart only by the links opened.
  EXPECT_EQ(Events(), (std::vector<std::string>{"FollowUsButton|1", "FollowUsButton|1", "FollowUsFbButton|1"}));
  // One flag covers all three networks, and three requests leave it at 1 because it is not a
  // counter.
  EXPECT_EQ(PlayerPrefs::GetInt("FollowUsPressed"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("RateUsPressed"), 0);
}

TEST_F(SocialRequestsTest, AStoredAccountIsSignedInOnlyWithAnId) {
  SocialNetworkData account;
  EXPECT_EQ(account.UserId(), "");
  EXPECT_FALSE(account.IsAuthenticated());
  EXPECT_FALSE(account.SyncGameProgress());
  // The flag alone is not enough: IsAuthenticated also needs a user id, which is set two lines
  // below.
  account.SetIsAuthenticated(true);
  EXPECT_FALSE(account.IsAuthenticated()) << "the flag without an id";
  account.SetUserId("g-123");
  account.SetUsername("Ada");
  account.SetSyncGameProgress(true);
  EXPECT_TRUE(account.IsAuthenticated());
  // The setters write straight to PlayerPrefs with no separate save call, and booleans are stored
  // as 1.
  EXPECT_EQ(PlayerPrefs::GetString("SND_UserId"), "g-123");
  EXPECT_EQ(PlayerPrefs::GetString("SND_Username"), "Ada");
  EXPECT_EQ(PlayerPrefs::GetInt("SND_IsAuthenticated"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("SND_SyncGameProgress"), 1);
  // Clearing the flag signs the account out even though its id was not removed.
  account.SetIsAuthenticated(false);
  EXPECT_FALSE(account.IsAuthenticated());
}

}  // namespace
}  // namespace korvath
