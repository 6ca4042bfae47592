#pragma once
#include <string>
#include <string_view>

#include "online/ads/IAdMediationProxy.h"
#include "platform/scene/Component.h"

namespace korvath {

/// The advertisement network of the publisher's channel: adverts go out through the channel helper, and a
/// rewarded video is ready when the channel says so.
///
/// It lives on a scene object of its own, named `kObjectName`, because the ad plug-in addresses its
/// "onMediaClosed" message there; that message reports a video closed without reward.
class AndroidAdMediationProxy final : public Component, public IAdMediationProxy {
 public:
  static constexpr std::string_view kObjectName = "VendraQessaHelper";

  /// A new object named `kObjectName` carrying a new proxy.
  static AndroidAdMediationProxy& Create();

  Event<bool>& RewardedVideoFinished() override { return _rewardedVideoFinished; }
  void Initialize() override {}
  bool IsInterstitialAvailable() const override { return _isInterstitialAvailable; }
  bool IsRewardedVideoAvailable() const override;
  void FetchInterstitial() override {}
  void FetchRewardedVideo() override {}
  void ShowBanner() override;
  void CloseBanner() override;
  void ShowInterstitial() override;
  void ShowRewardedVideo() override;
  void ShowTestSuit() override {}

  /// The ad plug-in's message: the video was closed; the argument is ignored.
  void onMediaClosed(std::string data);

  void Describe(Fields& fields) override;

 private:
  Event<bool> _rewardedVideoFinished;
  bool _isInterstitialAvailable = false;      // nothing sets it
  bool _isRewardedVideoIncentivized = false;  // nothing sets it to true
  bool _isRewardedVideoAvailable = false;     // only ever cleared
};

}  // namespace korvath
