// The king's gift: each opened chest makes the next one due after a longer wait.
#include "core/data/GameData.h"
#include "core/settings/GameSettings.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"

namespace korvath {

void GameController::ScheduleGift() {
  Observable<int>& opened = GameSettings::KingChestsAmount();
  opened.SetValue(opened.Value() + 1);
  PushNotifications& notifications = PushNotifications::Instance();
  const int interval = notifications.GetKingsChestSpawnInterval(opened.Value());
  GameData::NextGiftTime().SetValue(TrustedClock::Now().AddSeconds(interval));
  if (opened.Value() >= 2) notifications.ScheduleNotifications(static_cast<float>(interval));
}

}  // namespace korvath
