/*
 * A rewarded request stores its tag and the listener's volume, pauses the sound and goes to the
 * proxy; the proxy's finished event comes back to OnRewardedVideoFinished, which restores the
 * sound and, on success, does the bookkeeping and raises the tag. Purchases hold back the banner
 * and turn both interstitial readiness checks false.
 */
#include "online/ads/AdManager.h"

#include <algorithm>

#include "core/ExtentionMethods.h"
#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AndroidAdMediationProxy.h"
#include "platform/audio/AudioListener.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(AdManager);

void AdManager::Awake() {
  MonoSingleton<AdManager>::Awake();
  AndroidAdMediationProxy& proxy = AndroidAdMediationProxy::Create();
  _mediationProxy = &proxy;
  proxy.Initialize();
  proxy.RewardedVideoFinished().Add(this, &AdManager::OnRewardedVideoFinished);
  // Counted from the sessions played so far: with 12 sessions and an interval of 3, the next
  // interstitial round is 15.
  GameData::SetNextInterstitialAdRound(GameSettings::GameSessionsAmount() +
                                       GameSettings::InterstitialsRoundsInterval());
}

// The reference is held as a Component, so the interface is reached by a cast across; a component
// that does not implement it would throw std::bad_cast.
IAdMediationProxy& AdManager::Proxy() const { return dynamic_cast<IAdMediationProxy&>(*_mediationProxy); }

void AdManager::ShowRewardedAd(std::string adTag, const std::function<void(bool)>& beforeAdShownCallback) {
  // A refusal leaves the stored tag, the saved volume and the sound untouched.
  if (!Proxy().IsRewardedVideoAvailable()) {
    if (beforeAdShownCallback) beforeAdShownCallback(false);
    Log::Error("Ad is unavailable when trying to ShowRewardedAd");
    return;
  }
  // The caller hears the answer before the sound is paused and the video requested.
  if (beforeAdShownCallback) beforeAdShownCallback(true);
  _adTag = std::move(adTag);
  _previousVolume = AudioListener::Volume();
  AudioListener::SetPaused(true);
  Proxy().ShowRewardedVideo();
}

void AdManager::OnRewardedVideoFinished(bool isSuccess) {
  // Sound comes back for either outcome; what follows the success check is for rewarded ends only.
  AudioListener::SetPaused(false);
  if (_previousVolume) {
    AudioListener::SetVolume(*_previousVolume);
    _previousVolume.reset();
  }
  if (!isSuccess) return;
  Log::Info("Ad finished");
  const bool known =
      _adTag && std::find(kKnownRewardTags.begin(), kKnownRewardTags.end(), *_adTag) != kKnownRewardTags.end();
  if (!known) Log::Error("Unexpected reward tag: {}", _adTag.value_or(""));
  Observable<int>& adsCompleted = GameSettings::AdsCompleted();
  // Counted before `AdFinished` is raised, so its listeners already see the new total.
  adsCompleted.SetValue(adsCompleted.Value() + 1);
  GameData::SetNextInterstitialAdTime(
      TrustedClock::Now().AddSeconds(GameSettings::InterstitialsRewardedAdTimeOffset()));
  // A success before any request has no tag: it is raised as an empty one, which no owner claims.
  ExtentionMethods::SafeInvoke(AdFinished, _adTag.value_or(""));
}

void AdManager::ShowInterstitialAd() {
  // The event follows the request at once and does not wait for the proxy to report that anything
  // was shown.
  Proxy().ShowInterstitial();
  ExtentionMethods::SafeInvoke(InterstitialShown);
}

void AdManager::ShowBannerAD() {
  if (!GameData::HasSomethingPurchased()) Proxy().ShowBanner();
}

void AdManager::CloseBannerAD() { Proxy().CloseBanner(); }

bool AdManager::IsRewardedVideoAdReady() const { return Proxy().IsRewardedVideoAvailable(); }

bool AdManager::IsInterstitialAdReady() const { return !GameData::HasSomethingPurchased(); }

bool AdManager::IsIntrusiveInterstitialAdReady() const {
  if (GameData::HasSomethingPurchased()) return false;
  const double secondsLeft = DateTime::TotalSeconds(GameData::NextInterstitialAdTime() - TrustedClock::Now());
  // With a time interval of 180 and an intrusive interval of 60, fewer than 120 seconds may be
  // left; a time already past gives a negative number and passes too. The proxy is asked last.
  return secondsLeft < GameSettings::InterstitialsTimeInterval() - GameSettings::IntrusiveInterstitialsInterval() &&
         Proxy().IsInterstitialAvailable();
}

}  // namespace korvath
