// The playtest's view of the publisher's channel: rewarded videos on demand and what became of them, and the
// interstitials shown.
#include <string>

#include "PlaytestHooks.h"
#include "Script.h"
#include "channel/ChannelHelper.h"
#include "desktop/PublisherStandIn.h"
#include "online/ads/AdManager.h"
#include "platform/plugins/ServiceScreen.h"

namespace korvath {
namespace {

struct Rewards {
  int count = 0;
  std::string last;
};

Rewards& Paid() {
  static Rewards rewards;
  return rewards;
}

void AdManagerOnAdFinished(std::string tag) {
  ++Paid().count;
  Paid().last = std::move(tag);
}

void Listen() {
  static const bool listening = (AdManager::AdFinished.Add(&AdManagerOnAdFinished), true);
  (void)listening;
}

// `video TAG`: asks for a rewarded video paying for TAG, as a screen's button would.
bool Video(const ScriptLine& line, std::string& failure) {
  if (line.words.size() != 2) {
    failure = "video takes one reward tag";
    return false;
  }
  Listen();
  bool shown = false;
  AdManager::Instance().ShowRewardedAd(line.words[1], [&](bool showing) { shown = showing; });
  if (!shown) failure = "no rewarded video is ready";
  return shown;
}

[[maybe_unused]] const bool registered = [] {
  // The channel traces its first calls before the publisher's plug-in answers that it should be quiet.
  for (const char* trace : {"Ludra_GetLanguageType():", "IOS_LanguageType():", "Ludra_GetPlatformType():",
                            "Ludra Call Android GetPlatformType", "GetPlatformType"})
    PlaytestHooks::AllowError(trace);
  PlaytestHooks::AddCommand("video", &Video);
  PlaytestHooks::AddStatePrinter([](PlaytestHooks::StateLines& lines) {
    Listen();
    lines.emplace_back("videoReady", ChannelHelper::AdVdioSwitch ? "1" : "0");
    lines.emplace_back("videoShown", ServiceScreen::IsShown() ? "1" : "0");
    lines.emplace_back("videosAsked", std::to_string(PublisherStandIn::VideosAsked()));
    lines.emplace_back("rewardsPaid", std::to_string(Paid().count));
    lines.emplace_back("lastReward", Paid().last.empty() ? "-" : Paid().last);
    lines.emplace_back("interstitials", std::to_string(PublisherStandIn::InterstitialsShown()));
  });
  return true;
}();

}  // namespace
}  // namespace korvath
