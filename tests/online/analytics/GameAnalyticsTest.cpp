/*
 * Checks that analytics events reach the publisher's plug-in as one "key|value" string each, with
 * a matching trace line in the log. The plug-in is replaced by a handler that answers with an
 * empty string, and the bridge's call record is read afterwards. That record outlives Unserve, so
 * the checks can follow the clean-up.
 */
#include "online/analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channel/SDKFactory.h"
#include "channel/VendraLogger.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

TEST(GameAnalyticsTest, AnEventTravelsAsKeyBarValueWithItsTrace) {
  PluginBridge::Serve(std::string(SDKFactory::kHelperClass), [](std::string_view, const auto&) { return ""; });
  PluginBridge::ClearCalls();
  std::vector<std::string> traces;
  int token = Log::AddListener([&](Log::Level, std::string_view line) { traces.emplace_back(line); });
  GameAnalytics::NewDesignEvent("Video_completed", "1");
  GameAnalytics::NewDesignEvent("TestDrive", -3);
  GameAnalytics::NewResourceEvent("Coins", "25Gameplay Coins");
  GameAnalytics::NewProgressionEvent("World", "1");
  Log::RemoveListener(token);
  PluginBridge::Unserve(SDKFactory::kHelperClass);

  std::vector<std::string> sent;
  // Four events went in but three come out: the progression event leaves no call on the bridge.
  for (const auto& call : PluginBridge::Calls()) {
    EXPECT_EQ(call.method, "Android_EventStatistics");
    sent.push_back(call.args.at(0));
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"Video_completed|1", "TestDrive|-3", "Coins|25Gameplay Coins"}));
  ASSERT_FALSE(traces.empty());
  EXPECT_EQ(traces.front(), "统计事件 NewDesignEvent =Video_completed|1");
  EXPECT_NE(std::find(traces.begin(), traces.end(), "统计事件 NewResourceEvent =Coins|25Gameplay Coins"), traces.end());
}

}  // namespace
}  // namespace korvath
