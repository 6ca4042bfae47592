/*
 * Requests go straight out through the static channel helper, while the answer returns by another
 * road: the plug-in's message reaches onMediaClosed, which raises the finished event that the
 * advertisement manager subscribed to.
 */
#include "online/ads/AndroidAdMediationProxy.h"

#include "channel/ChannelHelper.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_COMPONENT(AndroidAdMediationProxy);

AndroidAdMediationProxy& AndroidAdMediationProxy::Create() {
  GameObject& object = GameObject::Create(std::string(kObjectName));
  object.MarkPersistent();  // made once and never destroyed, whatever scene is loaded later
  return object.AddComponent<AndroidAdMediationProxy>();
}

bool AndroidAdMediationProxy::IsRewardedVideoAvailable() const { return ChannelHelper::AdVdioSwitch; }

void AndroidAdMediationProxy::ShowBanner() { ChannelHelper::BannerAD(); }

void AndroidAdMediationProxy::CloseBanner() { ChannelHelper::CloseBannerAD(); }

void AndroidAdMediationProxy::ShowInterstitial() { ChannelHelper::PopAD(); }

void AndroidAdMediationProxy::ShowRewardedVideo() { ChannelHelper::PlayVideoAD(); }

void AndroidAdMediationProxy::onMediaClosed(std::string /*data*/) {
  Log::Error("qessaMobi SDK Media Closed");
  // The flag is passed on before it is cleared, so listeners get the value for the video that has
  // just closed.
  _rewardedVideoFinished.Invoke(_isRewardedVideoIncentivized);
  _isRewardedVideoIncentivized = false;
  _isRewardedVideoAvailable = false;
}

void AndroidAdMediationProxy::Describe(Fields& fields) {
  // This binds the message name to the method; the text has to match what the plug-in sends.
  fields.Message("onMediaClosed", &AndroidAdMediationProxy::onMediaClosed);
}

}  // namespace korvath
