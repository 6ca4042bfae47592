/*
 * Exercises the channel helper from both sides of the plugin bridge. What the helper asks of the
 * plugin is read from the bridge's recorded calls, and the plugin's replies are played by sending
 * named messages to the helper's object. The served class gives an empty reply, so state changes
 * come from those messages, from keys or from frames passing. Much of the helper's state is static
 * and outlives its object, so the fixture sets the flags before each case and some cases tidy up
 * after themselves.
 */
#include "channel/ChannelHelper.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "channel/SDKFactory.h"
#include "channel/VendraLogger.h"
#include "channel/VendraPromotion.h"
#include "platform/canvas/Button.h"
#include "platform/input/Input.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/Routines.h"
#include "platform/scene/SceneFixture.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

// The channel helper on its object, with the publisher's class served by a recorder that never answers.
class ChannelHelperTest : public testing::SceneTest {
 protected:
  // The order matters: preferences are opened and given a non-zero ShowBanner, the static flags
  // are reset and the recorder is served before the component is added. Waking then has a flag to
  // clear and a plugin to ask. Calls are cleared just before that, so the counts begin with the
  // waking itself.
  void SetUp() override {
    SceneTest::SetUp();
    // Process id and test name together keep cases that run at the same time out of one another's
    // preferences.
    _folder = std::filesystem::temp_directory_path() /
              ("korvath-channel-" + std::to_string(::getpid()) + "-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(_folder);
    ASSERT_TRUE(Preferences::Open(_folder.string()));
    Preferences::SetInt("ShowBanner", 5);
    ChannelHelper::AdVdioSwitch = false;
    ChannelHelper::IsAnnouncementButtonSwitch = 0;
    ChannelHelper::ResetFirstNotice();
    VendraLogger::SetDebug(false);
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
    PluginBridge::ClearCalls();
    _helper = &GameObject::Create(std::string(ChannelHelper::kObjectName)).AddComponent<ChannelHelper>();
  }
  // The scene goes first, while the preferences are still open, and the folder is removed once
  // they are closed.
  void TearDown() override {
    PluginBridge::Unserve(SDKFactory::kHelperClass);
    SceneTest::TearDown();
    VendraLogger::SetDebug(true);
    Preferences::Close();
    std::filesystem::remove_all(_folder);
  }

  // Counts the calls recorded since the last ClearCalls; the comparison adds 1 for a match and 0
  // otherwise.
  static int Count(std::string_view method) {
    int count = 0;
    for (const auto& call : PluginBridge::Calls()) count += call.method == method;
    return count;
  }
  // Plays a plugin reply. The method is found by its name, so the text must match the helper's
  // callback exactly.
  void Answer(std::string_view method, std::string text) {
    _helper->GetGameObject().SendMessage(method, MessageArg(std::move(text)), true);
  }

  ChannelHelper* _helper = nullptr;
  std::filesystem::path _folder;
};

// All of this happened in SetUp. The default of -1 tells a stored 0 from a missing key.
TEST_F(ChannelHelperTest, WakingAsksForThePlatformAndClearsTheBannerFlag) {
  EXPECT_EQ(Count("Android_GetPlatformType"), 1);
  EXPECT_EQ(Preferences::GetInt("ShowBanner", -1), 0);
  EXPECT_EQ(ChannelHelper::Instance.Get(), _helper);
}

TEST_F(ChannelHelperTest, WithoutAVideoThePluginIsPolledEveryFiveSecondsOfPhysicsStepsUntilOneIsReady) {
  Frames(249);
  EXPECT_EQ(Count("Android_GetVideoAD"), 0);
  Frames(2);  // 250 steps of 0.02 s summed in single precision fall just short of 5
  EXPECT_EQ(Count("Android_GetVideoAD"), 1);
  Frames(251);
  EXPECT_EQ(Count("Android_GetVideoAD"), 2);
  Answer("GetVideoADCallBack", "2");
  EXPECT_TRUE(ChannelHelper::AdVdioSwitch);
  // 600 frames are longer than two waits of 251, so a poll that had not stopped would show in the
  // count.
  Frames(600);
  EXPECT_EQ(Count("Android_GetVideoAD"), 2);
}

// "2" sets the flag and "1" clears it. "0" comes while the flag is true, so leaving it alone can
// be told from clearing it.
TEST_F(ChannelHelperTest, ReadinessAnswersSetAndClearTheFlagAndOthersLeaveIt) {
  Answer("GetVideoADCallBack", "2");
  Answer("GetVideoADCallBack", "0");
  EXPECT_TRUE(ChannelHelper::AdVdioSwitch);
  Answer("GetVideoADCallBack", "1");
  EXPECT_FALSE(ChannelHelper::AdVdioSwitch);
}

// The second "2" arrives after a "1" and still adds no notice: once shown, it stays shown until
// ResetFirstNotice. Text that is not a number leaves the switch at its last value.
TEST_F(ChannelHelperTest, OnlyTheFirstNoticeStateTwoShowsTheNotice) {
  Answer("NoticeStateCallBack", "2");
  Answer("NoticeStateCallBack", "1");
  EXPECT_EQ(ChannelHelper::IsAnnouncementButtonSwitch, 1);
  Answer("NoticeStateCallBack", "2");
  EXPECT_EQ(Count("Android_Notice"), 1);
  EXPECT_EQ(ChannelHelper::IsAnnouncementButtonSwitch, 1);
  Answer("NoticeStateCallBack", "x");
  EXPECT_EQ(ChannelHelper::IsAnnouncementButtonSwitch, 1);
}

// For "False" and " TRUE " the flag starts at the opposite value, so the change is visible. Text
// that is neither must leave it as it was.
TEST_F(ChannelHelperTest, TheDebugAnswerTakesTrueOrFalseInAnyCase) {
  struct Case {
    const char* text;
    bool before, after;
  };
  for (const Case& c :
       {Case{"False", true, false}, Case{" TRUE ", false, true}, Case{"yes", true, true}, Case{"", false, false}}) {
    VendraLogger::SetDebug(c.before);
    Answer("SetDebugCallBack", c.text);
    EXPECT_EQ(VendraLogger::Debug(), c.after) << c.text;
  }
  VendraLogger::SetDebug(false);
}

TEST_F(ChannelHelperTest, ReportedValuesAreKeptAndPhoneStatesOnlyWhileRecorded) {
  Answer("GetChannelIDCallBack", "vd003");
  Answer("GetVersionCallBack", "2.0");
  EXPECT_EQ(ChannelHelper::Current_ChannelID, "vd003");
  EXPECT_EQ(ChannelHelper::strVersion, "2.0");
  Answer("PhoneStateCallBack", "CALL");
  // Switch is still off here, so "CALL" is dropped. It is turned on for the next two answers, and
  // the value kept is "SMS", not the later "RING".
  EXPECT_EQ(ChannelHelper::m_PhoneStatic, "");
  ChannelHelper::Switch = true;
  Answer("PhoneStateCallBack", "SMS");
  Answer("PhoneStateCallBack", "RING");
  ChannelHelper::Switch = false;
  EXPECT_EQ(ChannelHelper::m_PhoneStatic, "SMS");
  // The text is static and SetUp does not reset it, so it is cleared here for the cases that
  // follow.
  ChannelHelper::m_PhoneStatic.clear();
}

TEST_F(ChannelHelperTest, KeyOneAsksForTheExitFlowAndKeyTwoPlaysTheChannelIdAnswer) {
  ChannelHelper::AdVdioSwitch = true;  // no readiness polls in the count
  Input::Post(InputEvent::OfKey(InputEvent::Kind::KeyDown, Key::Alpha1));
  Input::Post(InputEvent::OfKey(InputEvent::Kind::KeyDown, Key::Alpha2));
  Frames(1);
  EXPECT_EQ(Count("Android_ExitApp"), 1);
  EXPECT_EQ(ChannelHelper::Current_ChannelID, "vd003");
  Input::Reset();
}

TEST_F(ChannelHelperTest, TheDebugButtonShowsWhileTheTracesAreOnAndOpensTheAdDebugScreen) {
  Frames(1);
  EXPECT_EQ(GameObject::Find("ChannelDebug"), nullptr);
  VendraLogger::SetDebug(true);
  Frames(1);
  GameObject* button = GameObject::Find("ChannelDebug/QSDebugAD");
  ASSERT_NE(button, nullptr);
  button->GetComponent<Button>()->Clicked.Invoke();
  EXPECT_EQ(Count("Android_QessaDebug"), 1);
  TakeErrors();  // the traces
  Answer("SetDebugCallBack", "false");
  Frames(2);
  EXPECT_EQ(GameObject::Find("ChannelDebug"), nullptr);
}

TEST_F(ChannelHelperTest, LevelIdsAreTheNumberAfterTheFirstUnderscore) {
  EXPECT_EQ(ChannelHelper::GetLevelId("Level_12_b"), 12);
  EXPECT_EQ(ChannelHelper::GetLevelId("Level_7"), 7);
  EXPECT_EQ(ChannelHelper::GetLevelId("Level"), 0);
}

// The trace must be there straight after Start, before a frame has run. At half speed 45 frames
// give 0.375 s, short of 0.5; 20 more make 65 frames, about 0.54 s of game time. The time scale is
// global and is put back at the end.
TEST_F(ChannelHelperTest, WaitForTimeTracesThenWaitsGameSeconds) {
  VendraLogger::SetDebug(true);
  bool waited = false;
  Routines::Start(ChannelHelper::WaitForTime(0.5f), [&] { waited = true; });
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{"------------WaitForTime():0.5"});
  VendraLogger::SetDebug(false);
  Time::SetTimeScale(0.5f);
  Frames(45);  // 0.75 s of real time is 0.375 s of game time
  EXPECT_FALSE(waited);
  Frames(20);
  EXPECT_TRUE(waited);
  Time::SetTimeScale(1);
}

TEST_F(ChannelHelperTest, TheNetworkCountsOnlyWhenAWiFiOrCableInterfaceIsUp) {
  // The channel helper asks for Wi-Fi or a cable; the promotion for any network at all.
  struct Case {
    std::vector<std::pair<std::string, std::string>> interfaces;  // name, operstate
    bool localArea, any;
  } cases[] = {
      {{{"lo", "unknown"}}, false, false},
      {{{"lo", "unknown"}, {"eth0", "up"}}, true, true},
      {{{"lo", "unknown"}, {"wlan0", "down"}}, false, false},
      {{{"wwan0", "up"}}, false, true},
      {{{"wwan0", "up"}, {"wlp2s0", "up"}}, true, true},
  };
  for (const Case& c : cases) {
    const std::filesystem::path root = _folder / "net";
    // The folder is rebuilt for each row, or interfaces of the row before would still count. The
    // unnamed stream closes at the end of its statement, so the state is on disk before it is
    // read.
    std::filesystem::remove_all(root);
    for (const auto& [name, state] : c.interfaces) {
      std::filesystem::create_directories(root / name);
      std::ofstream(root / name / "operstate") << state << "\n";
    }
    EXPECT_EQ(ChannelHelper::IsNetWork(root.string()), c.localArea);
    // Taking the errors also empties the list, so each row sees its own trace alone.
    EXPECT_EQ(TakeErrors(), c.localArea ? std::vector<std::string>{}
                                        : std::vector<std::string>{"---------VendraHelper.VendraIsNetWork():false"});
    EXPECT_EQ(VendraPromotionManager::IsNetworkAvailable(root.string()), c.any);
  }
}

}  // namespace
}  // namespace korvath
