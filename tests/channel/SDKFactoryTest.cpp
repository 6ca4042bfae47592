/*
 * Checks that requests made through ChannelHelper and SDKFactory arrive at the plugin bridge with
 * the right method and arguments, and leave the right trace lines. The fixture serves the helper
 * class with a handler of its own, while the bridge records the calls and a log listener collects
 * the lines. Calls and lines pile up during a test, so one that makes several rounds clears them
 * in between. Tests that expect no call check the same record for being empty.
 */
#include "channel/SDKFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "channel/ChannelHelper.h"
#include "channel/VendraLogger.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

// Serves the publisher helper's class with the methods it is given; any other method fails as a missing one.
class SDKFactoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PluginBridge::ClearCalls();
    // The handler answers a method with an empty string unless its name equals _missing, in which
    // case it throws. _missing starts empty, so nothing fails until a test names a method.
    PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [this](std::string_view method, const auto&) {
      if (method == _missing) throw std::runtime_error("no method " + std::string(method));
      return std::string();
    });
    _token = Log::AddListener([this](Log::Level level, std::string_view line) {
      // The traces are logged at error level, and lines of other levels are left out so that exact
      // comparisons hold.
      if (level == Log::Level::Error) _traces.emplace_back(line);
    });
  }
  void TearDown() override {
    Log::RemoveListener(_token);
    // The handler captures this fixture and must not outlive it.
    PluginBridge::Unserve(SDKFactory::kHelperClass);
    // The switch outlasts a test, so it is turned on again here for the ones that follow the test
    // that turns it off.
    VendraLogger::SetDebug(true);
  }

  std::vector<PluginBridge::Record> Calls() const { return PluginBridge::Calls(); }

  std::string _missing;
  std::vector<std::string> _traces;
  int _token = 0;
};

// One row of the request table: what to run, the single call it should make and the exact trace
// lines in order. The name only labels a failure.
struct OutgoingCase {
  const char* name;
  std::function<void()> request;
  const char* method;
  std::vector<std::string> args;
  std::vector<std::string> traces;
};

TEST_F(SDKFactoryTest, EachRequestTracesAndMakesItsOneCall) {
  // Login sends no argument for both an absent and an empty text, and one argument for "x".
  // Two-part requests join their parts with a bar and keep it when the second is empty, so "a" and
  // "" arrive as "a|".
  const std::vector<OutgoingCase> cases = {
      {"PlayVideoAD",
       [] { ChannelHelper::PlayVideoAD(); },
       "Android_PlayVideoAD",
       {},
       {"Ludra Call Android PlayVideoAD"}},
      {"CloseBannerAD",
       [] { ChannelHelper::CloseBannerAD(); },
       "Android_CloseBannerAD",
       {},
       {"----------Ludra_CloseBannerAD():", "Ludra Call Android BannerAD Close"}},
      {"EventStatistics",
       [] { ChannelHelper::EventStatistics("Video_completed|1"); },
       "Android_EventStatistics",
       {"Video_completed|1"},
       {"----------Ludra_EventStatistics():Video_completed|1", "Ludra Call Android EventStatistics:Video_completed|1"}},
      {"GetVideoAD",
       [] { ChannelHelper::GetVideoAD(); },
       "Android_GetVideoAD",
       {},
       {"----------Ludra_GetVideoAD():", "Ludra Call Android VideoAD"}},
      {"Login without text",
       [] { ChannelHelper::Login(); },
       "Android_Login",
       {},
       {"----------Ludra_Login():", "Ludra Call Android Login"}},
      {"Login with an empty text",
       [] { ChannelHelper::Login(std::string()); },
       "Android_Login",
       {},
       {"----------Ludra_Login():", "Ludra Call Android Login"}},
      {"Login with a text",
       [] { ChannelHelper::Login(std::string("x")); },
       "Android_Login",
       {"x"},
       {"----------Ludra_Login():x", "Ludra Call Android Login"}},
      {"IncrementAchievement without score",
       [] { ChannelHelper::GooglePlayIncrementAchievement("a", ""); },
       "Android_IncrementAchievement",
       {"a|"},
       {"---------Ludra_IncrementAchievement() :a|", "Ludra Call GetIncrementAchievement()"}},
      {"LeaderboardsScore",
       [] { ChannelHelper::GooglePlayShowLeaderboardsScore("w", "12"); },
       "Android_CommitScore",
       {"w|12"},
       {"-----Ludra Call GetLeaderboardsScore ------"}},
      {"PromoteHT",
       [] { ChannelHelper::PromoteHT(); },
       "Android_ShowRecommend",
       {},
       {"----------Ludra_PromoteHT():", "---------------PromoteHT():", "OK  Android_ShowRecommend"}},
      {"GetPlatformType",
       [] { ChannelHelper::GetPlatformType(); },
       "Android_GetPlatformType",
       {},
       {"------------Ludra_GetPlatformType():", "Ludra Call Android GetPlatformType", "GetPlatformType"}},
  };
  for (const OutgoingCase& c : cases) {
    SCOPED_TRACE(c.name);
    PluginBridge::ClearCalls();
    _traces.clear();
    c.request();
    // Stops the test when the count is wrong, since the lines below index the first call.
    ASSERT_EQ(Calls().size(), 1u);
    EXPECT_EQ(Calls()[0].className, SDKFactory::kHelperClass);
    EXPECT_EQ(Calls()[0].method, c.method);
    EXPECT_EQ(Calls()[0].args, c.args);
    EXPECT_EQ(_traces, c.traces);
  }
}

// An absent text stops these three requests, unlike Login, which still makes its call without one.
// The other requests here make no call whatever they are given.
TEST_F(SDKFactoryTest, NullTextsAndTheStubsNeverReachThePlugin) {
  ChannelHelper::EventStatistics(std::nullopt);
  ChannelHelper::GooglePlayUnLockAchievement(std::nullopt);
  ChannelHelper::GooglePlayShowLeaderboards(std::nullopt);
  ChannelHelper::GameCenterUploadTheScore("7");
  ChannelHelper::GameCenteCall();
  ChannelHelper::GetLanguageType();
  ChannelHelper::logEventFlyer();
  SDKFactory& factory = SDKFactory::Instance();
  factory.Cancel();
  factory.PushPlat();
  factory.LogEventFlyer();
  factory.Awake();
  factory.GetFunction(SDKFactory::SDKTYPE::TestAndroid);
  factory.GetFunction(SDKFactory::SDKTYPE::LogEventFlyer, "x");
  // The same code with a text does make a call, as the dispatch test shows; without one it stops
  // short of the bridge.
  factory.GetFunction(SDKFactory::SDKTYPE::EVENT);
  factory.GetFunction(SDKFactory::SDKTYPE::GooglePlay_LeaderboardsScore);
  // A raw number cast to the enum must also pass through without a call, even with a text.
  factory.GetFunction(static_cast<SDKFactory::SDKTYPE>(3), "x");
  EXPECT_TRUE(Calls().empty());
  // The trace is written even though no call follows, with nothing after the colon for the absent
  // text.
  EXPECT_NE(std::find(_traces.begin(), _traces.end(), "----------Ludra_EventStatistics():"), _traces.end());
  // The bar stands before the 7 because the part in front of it is empty.
  EXPECT_NE(std::find(_traces.begin(), _traces.end(), "---------------GameCenterUploadTheScore(): |7"), _traces.end());
  EXPECT_NE(std::find(_traces.begin(), _traces.end(), "SDKFactory awake"), _traces.end());
}

TEST_F(SDKFactoryTest, GetFunctionDispatchesByCode) {
  SDKFactory::Instance().GetFunction(SDKFactory::SDKTYPE::POPAD);
  // The text travels as one argument; the bar inside it is not a separator at this level.
  SDKFactory::Instance().GetFunction(SDKFactory::SDKTYPE::EVENT, "k|v");
  SDKFactory::Instance().GetFunction(SDKFactory::SDKTYPE::LOGIN);
  ASSERT_EQ(Calls().size(), 3u);
  EXPECT_EQ(Calls()[0].method, "Android_PopAD");
  EXPECT_EQ(Calls()[1].method, "Android_EventStatistics");
  EXPECT_EQ(Calls()[1].args, std::vector<std::string>{"k|v"});
  EXPECT_EQ(Calls()[2].args, std::vector<std::string>{});
}

TEST_F(SDKFactoryTest, AFailingCallIsATraceLineAndSilentWithTheSwitchOff) {
  // The handler reads _missing at the time of each call, so setting it after SetUp is enough.
  _missing = "Android_PopAD";
  ChannelHelper::PopAD();
  // The exception stops inside the request, and its message becomes the end of the last trace
  // line.
  EXPECT_EQ(_traces.back(), "Ludra Call Android: no method Android_PopAD");

  _traces.clear();
  VendraLogger::SetDebug(false);
  ChannelHelper::PopAD();
  EXPECT_TRUE(_traces.empty());
  // Both attempts count: the bridge records a call that fails, and the switch silences the lines
  // without stopping the call.
  EXPECT_EQ(Calls().size(), 2u);
}

}  // namespace
}  // namespace korvath
