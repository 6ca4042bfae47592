/*
 * Drives a rewarded-video button from one stored moment, the time the next video is due.
 * Initialize starts following that setting, and Update turns the time left into fill progress and
 * a countdown. A click asks AdManager for the video, and its AdFinished event writes a new due
 * time. That write comes back through NextAdTimeOnChanged, so the button restarts its countdown
 * without being told directly.
 */
#include "ui/WatchAdButton.h"

#include "core/settings/GameSettings.h"
#include "online/ads/AdManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/TrustedClock.h"
#include "windows/AdRewardWindow.h"

namespace korvath {

KORVATH_COMPONENT(WatchAdButton);

void WatchAdButton::Describe(Fields& fields) {
  FillableButton::Describe(fields);
  fields("_textLabel", _textLabel);
  fields("_timeoutLabel", _timeoutLabel);
  fields("_format", _format).NotEmpty();
  fields("_adRewardWindow", _adRewardWindow);
}

void WatchAdButton::Awake() {
  FillableButton::Awake();
  Click.Add(this, &WatchAdButton::WatchAdButtonOnClick);
  AdManager::AdFinished.Add(this, &WatchAdButton::AdManagerOnAdFinished);
}

void WatchAdButton::OnDestroy() {
  FillableButton::OnDestroy();
  Click.Remove(this, &WatchAdButton::WatchAdButtonOnClick);
  AdManager::AdFinished.Remove(this, &WatchAdButton::AdManagerOnAdFinished);
  // The subscription is made in Initialize, not in Awake, so it exists only if _following was set.
  if (_following) GameSettings::NextAdTime().Changed.Remove(this, &WatchAdButton::NextAdTimeOnChanged);
}

void WatchAdButton::Initialize() {
  FillableButton::Initialize();
  // Makes repeated calls harmless: a second one would otherwise subscribe the handler twice.
  if (_following) return;
  _following = true;
  GameSettings::NextAdTime().Changed.Add(this, &WatchAdButton::NextAdTimeOnChanged);
  // Changed reports later writes, so the value already stored has to be fetched by hand.
  NextAdTimeOnChanged(GameSettings::NextAdTime().Value());
}

bool WatchAdButton::IsAvailable() const { return AdManager::Instance().IsRewardedVideoAdReady(); }

void WatchAdButton::NextAdTimeOnChanged(DateTime time) { _finalTimestamp = time; }

void WatchAdButton::Update() {
  const double remaining = DateTime::TotalSeconds(_finalTimestamp - TrustedClock::Now());
  const float period = GameSettings::GoldAdsPeriod();
  // With a period of 600 s and 150 s left this gives 0.75. Once the due time has passed, the
  // remainder is negative and the value goes above 1. A period of zero counts as full and avoids
  // the division.
  Progress().SetValue(period > 0 ? static_cast<float>(1 - remaining / period) : 1.0f);
  if (!_timeoutLabel) return;
  // Time already past shows as zero, and fractions are dropped: 3725.8 s becomes 3725, shown as 1,
  // 2 and 5.
  const auto whole = static_cast<int64_t>(remaining > 0 ? remaining : 0);
  _timeoutLabel->SetText(TextFormat::Format(
      _format, {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)}));
}

void WatchAdButton::IsFilledOnChanged(bool flag) {
  FillableButton::IsFilledOnChanged(flag);
  if (_textLabel) _textLabel->GetGameObject().SetActive(flag);
  if (_timeoutLabel) _timeoutLabel->GetGameObject().SetActive(!flag);
}

void WatchAdButton::WatchAdButtonOnClick(ButtonComponent& /*button*/) {
  Ref<WatchAdButton> self(this);
  // This callback only hides the button; the next due time and the reward window are handled in
  // AdManagerOnAdFinished. The Ref is tested because the button may be gone by the time the video
  // ends.
  AdManager::Instance().ShowRewardedAd(kAdTag, [self](bool shown) {
    if (shown && self) self->Hide(true);
  });
}

void WatchAdButton::AdManagerOnAdFinished(std::string tag) {
  // AdFinished is shared by adverts with other tags, and those must not start the gold period.
  if (tag != kAdTag) return;
  GameSettings::NextAdTime().SetValue(TrustedClock::Now().AddSeconds(GameSettings::GoldAdsPeriod()));
  if (_adRewardWindow) _adRewardWindow->Show();
}

}  // namespace korvath
