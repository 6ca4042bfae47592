#pragma once
#include "platform/scene/Event.h"

namespace korvath {

/// A bridge to an advertisement network, as the advertisement manager uses it.
class IAdMediationProxy {
 public:
  virtual ~IAdMediationProxy() = default;

  /// Raised when a rewarded video ends, with whether it earned its reward.
  virtual Event<bool>& RewardedVideoFinished() = 0;
  virtual void Initialize() = 0;
  virtual bool IsInterstitialAvailable() const = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void FetchInterstitial() = 0;
  virtual void FetchRewardedVideo() = 0;
  virtual void ShowBanner() = 0;
  virtual void CloseBanner() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowTestSuit() = 0;
};

}  // namespace korvath
