// A rewarded video asked for by the game, shown by the publisher's stand-in and paid through the channel layer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "channel/ChannelHelper.h"
#include "channel/VendraLogger.h"
#include "desktop/PublisherStandIn.h"
#include "desktop/RewardedVideoPlaceholder.h"
#include "online/ads/AdManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/canvas/Label.h"
#include "platform/input/Input.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/plugins/PluginSystem.h"
#include "platform/plugins/ServiceScreen.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"

namespace korvath {
namespace {

using Kind = InputEvent::Kind;

class RewardedVideoRoundTripTest : public testing::SceneTest {
 protected:
  // Static so that it has one plain address: TearDown must hand Remove the same pointer that SetUp
  // gave to Add.
  static void OnAdFinished(std::string tag) { finished.push_back(std::move(tag)); }

  void SetUp() override {
    SceneTest::SetUp();
    // The process id and the case's name keep apart the preferences of cases that run at the same
    // time in separate processes.
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-ads-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    PluginSystem::Install();
    // The list is static and would still hold the tags of the case before.
    finished.clear();
    // Starts false, so a true read later comes from this case and not from an earlier one.
    ChannelHelper::AdVdioSwitch = false;
    _volume = AudioListener::Volume();
    // Neither silent nor full, so a case can tell the old volume put back from a plain reset to 1.
    AudioListener::SetVolume(0.8f);
    AudioListener::SetPaused(false);
    AdManager::AdFinished.Add(&OnAdFinished);
    PublisherStandIn::Install(DesktopSettings());
    GameObject::Create(std::string(ChannelHelper::kObjectName)).AddComponent<ChannelHelper>();
    AdManager::Instance();
    Frames(1);     // the stand-in's start answers
    TakeErrors();  // the channel's traces, written before the stand-in switched them off
    // From here the call log holds just what happens after the setup; Count relies on that.
    PluginBridge::ClearCalls();
  }
  void TearDown() override {
    Frames(1);  // answers still queued go to objects that still exist
    AdManager::AdFinished.Remove(&OnAdFinished);
    PublisherStandIn::Uninstall();
    AudioListener::SetVolume(_volume);
    AudioListener::SetPaused(false);
    SceneTest::TearDown();
    VendraLogger::SetDebug(true);
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  int Count(std::string_view method) const {
    int count = 0;
    for (const auto& call : PluginBridge::Calls()) count += call.method == method;
    return count;
  }

  // A text of the placeholder on the screen, or "-" when it is not there.
  static std::string Text(std::string_view path) {
    GameObject* view = GameObject::Find("RewardedVideoPlaceholder");
    Transform* found = view ? view->GetTransform().Find(path) : nullptr;
    Label* label = found ? found->GetGameObject().GetComponent<Label>() : nullptr;
    return label ? label->Text() : "-";
  }

  static inline std::vector<std::string> finished;
  std::filesystem::path _folder;
  float _volume = 1;
};

TEST_F(RewardedVideoRoundTripTest, AtStartTheStandInSilencesTheTracesAndReportsAVideo) {
  EXPECT_FALSE(VendraLogger::Debug());
  EXPECT_TRUE(ChannelHelper::AdVdioSwitch);
  EXPECT_TRUE(AdManager::Instance().IsRewardedVideoAdReady());
}

TEST_F(RewardedVideoRoundTripTest, AWatchedVideoPaysItsTagOnceAndTheSoundComesBack) {
  bool shown = false;
  AdManager::Instance().ShowRewardedAd("Revive", [&](bool showing) { shown = showing; });
  // No frame runs between the request and this check, so the callback must be called before
  // ShowRewardedAd returns.
  EXPECT_TRUE(shown);
  EXPECT_TRUE(AudioListener::Paused());
  ASSERT_TRUE(ServiceScreen::IsShown());
  const double gameTime = Time::Now();
  EXPECT_EQ(Text("Frame/Title"), "Advertisement (desktop stand-in)");
  EXPECT_EQ(Text("Frame/Countdown"), "Reward in 3 s. Back skips without a reward.");
  // At 60 frames a second, 70 frames are about 1.17 s; the 1.83 s left are rounded up to 2 in the
  // text.
  Frames(70);
  EXPECT_EQ(Text("Frame/Countdown"), "Reward in 2 s. Back skips without a reward.");

  // The whole wait is 181 frames, three seconds and one frame more; 70 of them have passed, so 111
  // remain.
  Frames(60 * 3 + 1 - 70);                  // the placeholder's real seconds; its answer waits for the next frame
  EXPECT_DOUBLE_EQ(Time::Now(), gameTime);  // held still meanwhile
  EXPECT_FALSE(ServiceScreen::IsShown());
  Frames(1);
  EXPECT_EQ(GameObject::Find("RewardedVideoPlaceholder"), nullptr);
  EXPECT_EQ(finished, std::vector<std::string>{"Revive"});
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.8f);
  // A video watched to its end is answered with "2"; the skipped one in the next case gets "1".
  EXPECT_EQ(PublisherStandIn::VideoAnswers(), std::vector<std::string>{"2"});
  EXPECT_EQ(Count("Android_GetVideoAD"), 1);  // the next video asked for at once, and answered
  Frames(1);
  EXPECT_TRUE(ChannelHelper::AdVdioSwitch);
  // Five more seconds, longer than a whole video, would bring out a second payment for the same
  // request.
  Frames(60 * 5);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(RewardedVideoRoundTripTest, ASkippedVideoPaysNothingAndNoTouchOrBackKeyLeaksThrough) {
  AdManager::Instance().ShowRewardedAd("gold", nullptr);
  ASSERT_TRUE(ServiceScreen::IsShown());
  Input::Post(InputEvent::Pointer(Kind::PointerDown, {100, 100}));
  Frames(1);
  EXPECT_EQ(Input::TouchCount(), 0);
  // The finger lifts and the back key goes down in the same frame; the placeholder closes without
  // letting the key reach the game.
  Input::Post(InputEvent::Pointer(Kind::PointerUp, {100, 100}));
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  EXPECT_FALSE(ServiceScreen::IsShown());
  Input::Post(InputEvent::OfKey(Kind::KeyUp, Key::Escape));
  Frames(2);
  EXPECT_FALSE(Input::GetKeyUp(Key::Escape));
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(PublisherStandIn::VideoAnswers(), std::vector<std::string>{"1"});
  EXPECT_FALSE(AudioListener::Paused());
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.8f);
}

// An interstitial holds the game for its two real seconds and pays nothing; one asked for while a placeholder is
// up is dropped, and the back key closes it early.
TEST_F(RewardedVideoRoundTripTest, AnInterstitialHoldsTheGameBrieflyPaysNothingAndNeverStacks) {
  AdManager::Instance().ShowInterstitialAd();
  ASSERT_TRUE(ServiceScreen::IsShown());
  EXPECT_EQ(Text("Frame/Countdown"), "Closes in 2 s. Back closes it now.");
  AdManager::Instance().ShowInterstitialAd();
  EXPECT_EQ(PublisherStandIn::InterstitialsAsked(), 2);
  EXPECT_EQ(PublisherStandIn::InterstitialsShown(), 1);
  const double gameTime = Time::Now();
  Frames(60 * 2 + 1);
  EXPECT_DOUBLE_EQ(Time::Now(), gameTime);
  EXPECT_FALSE(ServiceScreen::IsShown());
  Frames(1);
  EXPECT_EQ(GameObject::Find("RewardedVideoPlaceholder"), nullptr);

  // A dropped request must not block later ones: this one is shown once the first placeholder is
  // gone.
  AdManager::Instance().ShowInterstitialAd();
  ASSERT_TRUE(ServiceScreen::IsShown());
  Input::Post(InputEvent::OfKey(Kind::KeyDown, Key::Escape));
  Frames(1);
  EXPECT_FALSE(ServiceScreen::IsShown());
  EXPECT_FALSE(Input::GetKeyDown(Key::Escape));
  Frames(2);
  EXPECT_TRUE(finished.empty());
  // No video answer is sent, whether the interstitial runs out or is closed early.
  EXPECT_TRUE(PublisherStandIn::VideoAnswers().empty());
}

TEST_F(RewardedVideoRoundTripTest, AStrayEndBeforeAnyRequestLeavesTheVolumeAlone) {
  // Differs from the 0.8 of SetUp, so putting back a volume that no request had saved would show
  // here.
  AudioListener::SetVolume(0.6f);
  GameObject::Find(ChannelHelper::kObjectName)->SendMessage("PlayVideoADEndCallBack", MessageArg("1"));
  EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.6f);
  EXPECT_TRUE(finished.empty());
}

}  // namespace
}  // namespace korvath
