/*
 * Design and resource events share one path: Send joins key and value, logs the text with a label
 * for the kind of event, then hands the same text to the channel. The label goes to the log only.
 */
#include "online/analytics/GameAnalytics.h"

#include "channel/ChannelHelper.h"
#include "channel/VendraLogger.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace korvath {

KORVATH_COMPONENT(GameAnalytics);

namespace {

void Send(std::string_view trace, std::string_view key, std::string_view value) {
  // Key "Coins" and value "30Gameplay Coins" become "Coins|30Gameplay Coins". The log line copies
  // the text first, as the channel call moves it away.
  std::string text = std::string(key) + "|" + std::string(value);
  VendraLogger::LogError(std::string(trace) + text);
  ChannelHelper::EventStatistics(std::move(text));
}

}  // namespace

void GameAnalytics::NewDesignEvent(std::string_view key, std::string_view value) {
  Send("统计事件 NewDesignEvent =", key, value);
}

void GameAnalytics::NewDesignEvent(std::string_view key, int value) { NewDesignEvent(key, std::to_string(value)); }

void GameAnalytics::NewResourceEvent(std::string_view key, std::string_view value) {
  Send("统计事件 NewResourceEvent =", key, value);
}

void GameAnalytics::NewProgressionEvent(std::string_view /*key*/, std::string_view /*value*/) {}

void GameAnalytics::Awake() { GetGameObject().MarkPersistent(); }

}  // namespace korvath
