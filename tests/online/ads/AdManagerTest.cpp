/*
 * Runs AdManager against a plugin class that only records calls, so each test plays the end of a
 * video itself by calling OnRewardedVideoFinished or messaging the proxy object. Two static
 * handlers collect the announced reward tags and interstitials. The tests compare these with the
 * recorded plugin methods, the logged errors and the audio state. SetUp and TearDown put the
 * static state back, because the switches, handlers and volume are shared beyond a single test.
 */
#include "online/ads/AdManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "channel/ChannelHelper.h"
#include "channel/SDKFactory.h"
#include "channel/VendraLogger.h"
#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AndroidAdMediationProxy.h"
#include "platform/audio/AudioListener.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// The manager with a video ready and the publisher's class served by a recorder that never answers.
class AdManagerTest : public testing::SceneTest {
 protected:
  static void OnAdFinished(std::string tag) { finished.push_back(std::move(tag)); }
  static void OnInterstitialShown() { ++interstitials; }

  void SetUp() override {
    SceneTest::SetUp();
    // Process id and test name together keep tests that run side by side out of each other's
    // preferences.
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-admanager-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    VendraLogger::SetDebug(false);
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
    finished.clear();
    interstitials = 0;
    AdManager::AdFinished.Add(&OnAdFinished);
    AdManager::InterstitialShown.Add(&OnInterstitialShown);
    // With this switch off, IsRewardedVideoAdReady is false and a rewarded request ends in an
    // error.
    ChannelHelper::AdVdioSwitch = true;
    _volume = AudioListener::Volume();
    // 0.7 is the level the tests expect back after a video; the previous volume is kept for
    // TearDown.
    AudioListener::SetVolume(0.7f);
    _manager = &AdManager::Instance();
    // Cleared after the manager is fetched, so Methods() holds only what the test itself causes.
    PluginBridge::ClearCalls();
  }
  void TearDown() override {
    AdManager::AdFinished.Remove(&OnAdFinished);
    AdManager::InterstitialShown.Remove(&OnInterstitialShown);
    PluginBridge::Unserve(SDKFactory::kHelperClass);
    GameData::SetHasSomethingPurchased(false);
    ChannelHelper::AdVdioSwitch = false;
    AudioListener::SetVolume(_volume);
    AudioListener::SetPaused(false);
    SceneTest::TearDown();
    VendraLogger::SetDebug(true);
    // Preferences are closed before their folder is deleted.
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  // Names of the plugin methods called since SetUp, in call order; the arguments are dropped.
  static std::vector<std::string> Methods() {
    std::vector<std::string> methods;
    for (const auto& call : PluginBridge::Calls()) methods.push_back(call.method);
    return methods;
  }

  // Static because the handlers are static functions and have no fixture to reach; SetUp empties
  // both for each test.
  static inline std::vector<std::string> finished;
  static inline int interstitials = 0;
  AdManager* _manager = nullptr;
  std::filesystem::path _folder;
  float _volume = 1;
};

// The error is only a report: the full tag, suffix included, still reaches AdFinished, and the
// completed count goes up by one.
TEST_F(AdManagerTest, ASuffixedTagIsLoggedAsUnexpectedAndStillPaid) {
  const int completed = GameSettings::AdsCompleted().Value();
  _manager->ShowRewardedAd("ChestUnlockingStartNow2", nullptr);
  EXPECT_EQ(Methods(), std::vector<std::string>{"Android_PlayVideoAD"});
  _manager->OnRewardedVideoFinished(true);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Unexpected reward tag: ChestUnlockingStartNow2"});
  EXPECT_EQ(finished, std::vector<std::string>{"ChestUnlockingStartNow2"});
  EXPECT_EQ(GameSettings::AdsCompleted().Value(), completed + 1);
  // A paid video pushes the next interstitial to now plus the offset. The clock is read again
  // here, a little after the payout, hence the tolerance of one second.
  const double ahead = DateTime::TotalSeconds(GameData::NextInterstitialAdTime() - TrustedClock::Now());
  EXPECT_NEAR(ahead, GameSettings::InterstitialsRewardedAdTimeOffset(), 1);
}

// Paying does not use up the tag: one request followed by two successful ends gives two entries.
TEST_F(AdManagerTest, AKnownTagIsPaidWithoutAnErrorAndTheLastTagIsKept) {
  _manager->ShowRewardedAd("Revive", nullptr);
  _manager->OnRewardedVideoFinished(true);
  _manager->OnRewardedVideoFinished(true);  // a second end with success pays the kept tag again
  EXPECT_EQ(finished, (std::vector<std::string>{"Revive", "Revive"}));
}

// The volume is saved at the request, so the 0.1 set during the video is overwritten by 0.7 at the
// end. The fixed date makes any change to the interstitial time visible.
TEST_F(AdManagerTest, AnEndWithoutRewardOnlyBringsTheSoundBack) {
  const int completed = GameSettings::AdsCompleted().Value();
  const DateTime next = DateTime::FromDate(2030, 1, 1, 0, 0, 0, DateTimeKind::Local);
  GameData::SetNextInterstitialAdTime(next);
  bool shown = false;
  _manager->ShowRewardedAd("gold", [&](bool showing) { shown = showing; });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(AudioListener::Paused());
  AudioListener::SetVolume(0.1f);
  _manager->OnRewardedVideoFinished(false);
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(GameSettings::AdsCompleted().Value(), completed);
  EXPECT_EQ(GameData::NextInterstitialAdTime(), next);
}

// A saved volume is restored once. The first end has nothing saved, the second restores 0.7, and
// the third finds nothing left and keeps the 0.4.
TEST_F(AdManagerTest, AnEndThatNoRequestSavedAVolumeForLeavesTheVolumeAlone) {
  _manager->OnRewardedVideoFinished(false);
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
  _manager->ShowRewardedAd("gold", nullptr);
  _manager->OnRewardedVideoFinished(false);
  AudioListener::SetVolume(0.4f);            // the player turns the sound down
  _manager->OnRewardedVideoFinished(false);  // a second end for the same video restores nothing stale
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.4f);
}

// Each of the two requests logs its own error, but only the first has a callback, so a single
// false is recorded. A null callback is accepted, and neither request pauses the sound or reaches
// the plugin.
TEST_F(AdManagerTest, WithoutAVideoTheCallerHearsSoAndNothingChanges) {
  ChannelHelper::AdVdioSwitch = false;
  EXPECT_FALSE(_manager->IsRewardedVideoAdReady());
  std::vector<bool> told;
  _manager->ShowRewardedAd("Revive", [&](bool showing) { told.push_back(showing); });
  _manager->ShowRewardedAd("Revive", nullptr);
  EXPECT_EQ(told, std::vector<bool>{false});
  EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"Ad is unavailable when trying to ShowRewardedAd",
                                                    "Ad is unavailable when trying to ShowRewardedAd"}));
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_TRUE(Methods().empty());
}

// The banner is requested twice, before and after the purchase, and only the first request reaches
// the plugin. Closing the banner and playing a video still pass with the flag set, so four calls
// leave three method names.
TEST_F(AdManagerTest, TheNoAdsFlagStopsInterstitialsAndTheBannerButNotRewardedVideos) {
  EXPECT_TRUE(_manager->IsInterstitialAdReady());
  _manager->ShowBannerAD();
  GameData::SetHasSomethingPurchased(true);
  EXPECT_FALSE(_manager->IsInterstitialAdReady());
  EXPECT_FALSE(_manager->IsIntrusiveInterstitialAdReady());
  _manager->ShowBannerAD();
  _manager->CloseBannerAD();
  _manager->ShowRewardedAd("gold", nullptr);
  _manager->OnRewardedVideoFinished(true);
  EXPECT_EQ(Methods(), (std::vector<std::string>{"Android_BannerAD", "Android_CloseBannerAD", "Android_PlayVideoAD"}));
  EXPECT_EQ(finished, std::vector<std::string>{"gold"});
}

// InterstitialShown is raised by the request itself: the recorder reports nothing back, yet the
// count is already 1 when the call returns.
TEST_F(AdManagerTest, AnInterstitialIsAskedForAndAnnouncedWhateverThePluginHas) {
  _manager->ShowInterstitialAd();
  EXPECT_EQ(Methods(), std::vector<std::string>{"Android_PopAD"});
  EXPECT_EQ(interstitials, 1);
  EXPECT_FALSE(_manager->IsIntrusiveInterstitialAdReady());  // the channel never has one of its own
}

// The message goes to the proxy by object name and method name. It has the same effect as
// OnRewardedVideoFinished(false): the sound resumes at the saved volume and no tag is paid.
TEST_F(AdManagerTest, TheAdPluginsMediaClosedIsAnEndWithoutReward) {
  _manager->ShowRewardedAd("Revive", nullptr);
  GameObject* proxy = GameObject::Find(AndroidAdMediationProxy::kObjectName);
  ASSERT_NE(proxy, nullptr);
  proxy->SendMessage("onMediaClosed", MessageArg("whatever"), true);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"qessaMobi SDK Media Closed"});
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.7f);
  EXPECT_TRUE(finished.empty());
}

}  // namespace
}  // namespace korvath
