/*
 * Shows the wait for the next gift as a fill level and a countdown. Two observed values feed it:
 * the gift time sets the end of the wait, and the king chests amount sets its full length. Update
 * turns both into progress on every frame, and IsFilledOnChanged swaps the countdown for the ready
 * text.
 */
#include "ui/KingRewardButton.h"

#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "platform/time/TrustedClock.h"

namespace korvath {

KORVATH_COMPONENT(KingRewardButton);

void KingRewardButton::Describe(Fields& fields) {
  FillableButton::Describe(fields);
  fields("_nextRewardLabel", _nextRewardLabel).Optional();
  fields("_textLabel", _textLabel);
  fields("_timeoutLabel", _timeoutLabel);
  fields("_format", _format).NotEmpty();
}

void KingRewardButton::Initialize() {
  FillableButton::Initialize();
  // A second call must not subscribe again, or each change would be handled twice.
  if (_following) return;
  _following = true;
  GameData::NextGiftTime().Changed.Add(this, &KingRewardButton::NextGiftTimeOnChanged);
  GameSettings::KingChestsAmount().Changed.Add(this, &KingRewardButton::KingChestsAmountOnChanged);
  // Both handlers are run once by hand, so the button starts from the present values instead of
  // waiting for the first change.
  NextGiftTimeOnChanged(GameData::NextGiftTime().Value());
  KingChestsAmountOnChanged(GameSettings::KingChestsAmount().Value());
}

void KingRewardButton::OnDestroy() {
  FillableButton::OnDestroy();
  // Without Initialize there are no subscriptions to take back.
  if (!_following) return;
  GameData::NextGiftTime().Changed.Remove(this, &KingRewardButton::NextGiftTimeOnChanged);
  GameSettings::KingChestsAmount().Changed.Remove(this, &KingRewardButton::KingChestsAmountOnChanged);
}

void KingRewardButton::NextGiftTimeOnChanged(DateTime time) { _finalTimestamp = time; }

void KingRewardButton::KingChestsAmountOnChanged(int amount) {
  _interval = static_cast<float>(PushNotifications::Instance().GetKingsChestSpawnInterval(amount));
}

void KingRewardButton::Update() {
  // The rest of the wait in seconds, negative once the gift is due. With an interval of 3600 and
  // 900 seconds left, progress is 1 - 0.25 = 0.75.
  const double remaining = DateTime::TotalSeconds(_finalTimestamp - TrustedClock::Now());
  // Before the first gift the wait is nothing, and the gift is due at once.
  Progress().SetValue(_interval > 0 ? static_cast<float>(1 - remaining / _interval) : 1.0f);
  if (!_timeoutLabel) return;
  // An overdue gift shows zeros rather than negative parts, and fractions of a second are cut off:
  // 3725.8 seconds become 1, 2 and 5.
  const auto whole = static_cast<int64_t>(remaining > 0 ? remaining : 0);
  _timeoutLabel->SetText(TextFormat::Format(
      _format, {static_cast<int>(whole / 3600 % 24), static_cast<int>(whole / 60 % 60), static_cast<int>(whole % 60)}));
}

// The ready text and the countdown with its caption are never switched on together here.
void KingRewardButton::IsFilledOnChanged(bool flag) {
  FillableButton::IsFilledOnChanged(flag);
  if (_textLabel) _textLabel->GetGameObject().SetActive(flag);
  if (_timeoutLabel) _timeoutLabel->GetGameObject().SetActive(!flag);
  if (_nextRewardLabel) _nextRewardLabel->SetActive(!flag);
}

}  // namespace korvath
