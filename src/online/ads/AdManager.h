#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class IAdMediationProxy;

/// The one way the game shows adverts: rewarded videos that pay for something, interstitials and the banner.
///
/// A screen asks for a rewarded video with a reward tag that names what it pays for. The manager pauses the
/// sound and hands the request to its mediation proxy; when the video ends with a reward it counts the advert,
/// moves the earliest next interstitial and raises `AdFinished` with the tag. It grants nothing itself: every
/// screen that pays by advert listens and grants its own reward when the tag is its own. A tag outside the known
/// table (a base tag with a suffix) is logged as unexpected and still raised.
class AdManager final : public MonoSingleton<AdManager> {
 public:
  /// A rewarded video ended with a reward; the argument is its tag.
  static inline Event<std::string> AdFinished;
  /// An interstitial was asked for.
  static inline Event<> InterstitialShown;

  static constexpr std::array<std::string_view, 11> kKnownRewardTags{
      "gold",
      "spell",
      "DailyCrownsOffer",
      "DoubleKingsChestGold",
      "DoubleQuestReward",
      "ParallelLockedChestUnlock",
      "ChestUnlockingFinishNow",
      "ChestUnlockingStartNow",
      "RestoreEnergyAd",
      "Revive",
      "TestDrive",
  };

  /// Asks for a rewarded video paying for `adTag`; `beforeAdShownCallback` (may be empty) learns at once whether
  /// one is being shown.
  void ShowRewardedAd(std::string adTag, const std::function<void(bool)>& beforeAdShownCallback);
  /// The end of a rewarded video, rewarded or not.
  void OnRewardedVideoFinished(bool isSuccess);
  void ShowInterstitialAd();
  void ShowBannerAD();
  void CloseBannerAD();

  bool IsRewardedVideoAdReady() const;
  /// True while the advertisement-free flag is off; the proxy is not asked.
  bool IsInterstitialAdReady() const;
  /// The paced readiness; no screen reads it.
  bool IsIntrusiveInterstitialAdReady() const;

 protected:
  void Awake() override;

 private:
  IAdMediationProxy& Proxy() const;

  std::optional<std::string> _adTag;  // the last rewarded request's tag; never cleared
  // The listener volume saved when the last rewarded video started; restored once by its end. An end with
  // nothing saved leaves the volume alone, so a stray end cannot silence the game.
  std::optional<float> _previousVolume;
  Ref<Component> _mediationProxy;
};

}  // namespace korvath
