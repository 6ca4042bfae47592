#include "desktop/PublisherStandIn.h"

#include <stdexcept>

#include "channel/ChannelHelper.h"
#include "channel/SDKFactory.h"
#include "desktop/RewardedVideoPlaceholder.h"
#include "platform/plugins/PluginBridge.h"

namespace korvath {

namespace {

struct State {
  DesktopSettings settings;
  std::weak_ptr<RewardedVideoPlaceholder> video;
  std::weak_ptr<RewardedVideoPlaceholder> interstitial;
  bool started = false;  // the channel has spoken to the plug-in
  int videosAsked = 0;
  std::vector<std::string> videoAnswers;
  int interstitialsAsked = 0;
  int interstitialsShown = 0;
};

State& S() {
  static State state;
  return state;
}

void AnswerChannel(std::string method, std::string payload) {
  PluginBridge::Answer(std::string(ChannelHelper::kObjectName), std::move(method), std::move(payload));
}

std::string Readiness() { return S().settings.videosAvailable ? "2" : "1"; }

}  // namespace

void PublisherStandIn::Install(const DesktopSettings& settings) {
  S() = State();
  S().settings = settings;
  PluginBridge::Serve(std::string(SDKFactory::kHelperClass), &PublisherStandIn::Serve);
}

void PublisherStandIn::Uninstall() {
  PluginBridge::Unserve(SDKFactory::kHelperClass);
  if (auto advert = S().interstitial.lock()) ServiceScreen::Close(*advert);
  S() = State();
}

std::shared_ptr<RewardedVideoPlaceholder> PublisherStandIn::Video() { return S().video.lock(); }

int PublisherStandIn::VideosAsked() { return S().videosAsked; }

const std::vector<std::string>& PublisherStandIn::VideoAnswers() { return S().videoAnswers; }

int PublisherStandIn::InterstitialsAsked() { return S().interstitialsAsked; }

int PublisherStandIn::InterstitialsShown() { return S().interstitialsShown; }

std::string PublisherStandIn::Serve(std::string_view method, const std::vector<std::string>& /*args*/) {
  // The plug-in starts with the channel: its first call (the channel helper asks for the platform when it wakes)
  // proves that the helper's object is there to take the start answers.
  if (!S().started) {
    S().started = true;
    AnswerChannel("SetDebugCallBack", S().settings.debug ? "true" : "false");
    AnswerChannel("GetVideoADCallBack", Readiness());
  }
  if (method == "Android_GetVideoAD") {
    AnswerChannel("GetVideoADCallBack", Readiness());
  } else if (method == "Android_PlayVideoAD") {
    PlayVideo();
  } else if (method == "Android_PopAD") {
    ShowInterstitial();
  } else if (method == "Android_ExitApp") {
    AnswerChannel("ExitAppCallBack", "1");
  } else if (method == "Android_GetPlatformType") {
    AnswerChannel("GetPlatformTypeCallBack", "Desktop");
  } else if (method.starts_with("Android_") || method == "TestAndroid") {
    // The banner, notices, analytics, sign-in, sharing, achievements: the bridge's record is all.
  } else {
    throw std::invalid_argument("the publisher helper has no method " + std::string(method));
  }
  return "";
}

void PublisherStandIn::PlayVideo() {
  State& s = S();
  ++s.videosAsked;
  auto finished = [](const std::string& answer) {
    S().videoAnswers.push_back(answer);
    AnswerChannel("PlayVideoADEndCallBack", answer);
  };
  if (s.video.lock()) return;  // one is playing; it answers for itself
  auto video = std::make_shared<RewardedVideoPlaceholder>(finished);
  if (!s.settings.videosAvailable || !ServiceScreen::Show(video)) {
    finished("1");  // nothing to show: an end without reward, still between frames
    return;
  }
  s.video = video;
  video->OpenView();
}

void PublisherStandIn::ShowInterstitial() {
  State& s = S();
  ++s.interstitialsAsked;
  if (ServiceScreen::IsShown()) return;  // a video or another interstitial is up: this one is dropped
  // The phone's interstitial answers nothing; the placeholder's end is only the end of the hold.
  auto advert =
      std::make_shared<RewardedVideoPlaceholder>([](const std::string&) {}, RewardedVideoPlaceholder::kInterstitial);
  if (!ServiceScreen::Show(advert)) return;
  ++s.interstitialsShown;
  s.interstitial = advert;
  advert->OpenView();
}

}  // namespace korvath
