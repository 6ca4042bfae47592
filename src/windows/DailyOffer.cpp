/*
 * Offers a rewarded video on click and handles its end along two paths. The callback passed to
 * ShowRewardedAd only looks after the button, enabling it again and hiding it if the video was
 * shown. The payout hangs on the AdFinished event instead, which sets the next offer time and
 * spawns the rewards.
 */
#include "windows/DailyOffer.h"

#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/time/TrustedClock.h"
#include "ui/ResourcesSpawner.h"

namespace korvath {

KORVATH_COMPONENT(DailyOffer);

void DailyOffer::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_rewards", _rewards).NotEmpty();
  fields("_spawnRect", _spawnRect);
}

void DailyOffer::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &DailyOffer::DailyOfferOnClick);
  AdManager::AdFinished.Add(this, &DailyOffer::AdManagerOnAdFinished);
}

void DailyOffer::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &DailyOffer::DailyOfferOnClick);
  AdManager::AdFinished.Remove(this, &DailyOffer::AdManagerOnAdFinished);
}

void DailyOffer::OnEnable() { SetIsInteractable(true); }

void DailyOffer::DailyOfferOnClick(ButtonComponent& /*button*/) {
  // Stays off until the ad callback or the next OnEnable, so a second click cannot ask for another
  // ad meanwhile.
  SetIsInteractable(false);
  Ref<DailyOffer> self(this);
  AdManager::Instance().ShowRewardedAd(kAdTag, [self](bool shown) {
    if (!self) return;
    self->SetIsInteractable(true);
    if (shown) self->Hide(true);
  });
}

void DailyOffer::AdManagerOnAdFinished(std::string tag) {
  // The event reports ads by tag, and other tags must not pay out here.
  if (tag != kAdTag) return;
  GameData::SetNextDailyCrownsOfferTime(TrustedClock::Now().AddSeconds(GameSettings::DailyCrownsOfferPeriod()));
  if (!_spawnRect) return;
  for (RewardInformation& reward : _rewards) {
    // Must come before the amount is read for spawning.
    reward.RecalculateResourceAmount();
    ResourcesSpawner::SpawnResourceElements(reward.GetResourceType(), reward.ResourceAmount(), reward.ElementCapacity(),
                                            *_spawnRect);
  }
}

}  // namespace korvath
