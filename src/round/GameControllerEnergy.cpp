// The round director's energy: points come back one per restore period on the trusted clock, up to the cap; the
// notice of a full charge is kept due at the moment the last point would come back.
#include <cmath>

#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "online/notifications/IPushNotifier.h"
#include "online/notifications/PushNotifications.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"
#include "round/GameController.h"

namespace korvath {

void GameController::UpdateEnergy() {
  // Before the round director listens (a portal enabled ahead of it at boot), a grant would leave the next
  // restore time in the past, and the director's own update at its wake would pay the same periods again.
  if (!_isEnergyListened) return;
  const std::optional<DateTime> restoreTime = GameData::Resources::NextEnergyRestoreTime();
  if (!restoreTime) return;
  const double elapsed = DateTime::TotalSeconds(TrustedClock::UtcNow() - *restoreTime);
  if (!(elapsed > 0)) return;
  const float period = GameSettings::EnergyRestorePeriod();
  const int energy = GameData::Resources::Energy().Value().Decoded();
  const int periods = period > 0 ? static_cast<int>(std::floor(static_cast<float>(elapsed) / period)) : 0;
  const int restored = std::min(energy + 1 + periods, GameSettings::MaxEnergyCount());
  if (restored == energy) {
    Instance().EnergyOnChanged(energy);
    return;
  }
  // Its change reschedules through EnergyOnChanged, to which the round director listens.
  GameData::Resources::Energy().SetValue(restored);
}

void GameController::EnergyOnChanged(SecureInt32 /*value*/) {
  const int energy = GameData::Resources::Energy().Value().Decoded();
  const int cap = GameSettings::MaxEnergyCount();
  PushNotifications& notifications = PushNotifications::Instance();
  if (energy >= cap) {
    GameData::Resources::SetNextEnergyRestoreTime(std::nullopt);
    notifications.CancelNotification(PushNotificationId::EnergyRestoredCompletely);
    return;
  }
  const double period = GameSettings::EnergyRestorePeriod();
  double untilNext = period;
  const DateTime now = TrustedClock::UtcNow();
  if (const std::optional<DateTime> restoreTime = GameData::Resources::NextEnergyRestoreTime()) {
    const double elapsed = DateTime::TotalSeconds(now - *restoreTime);
    if (elapsed < 0) return;  // the next point is still to come
    // The points of every whole period gone by were granted at once; the next one comes when the period that
    // is running ends, so the time stored is never left in the past to be paid again.
    untilNext = period > 0 ? period - std::fmod(elapsed, period) : 0;
  }
  GameData::Resources::SetNextEnergyRestoreTime(now.AddSeconds(untilNext));
  Log::Info("Energy restore: device time {}", DeviceClock::UtcNow().ToString());
  Log::Info("Energy restore: trusted time {}", now.ToString());
  Log::Info("Energy restore: trusted time plus the wait {}", now.AddSeconds(untilNext).ToString());
  Log::Info("Energy restore: stored time {}", GameData::Resources::NextEnergyRestoreTime()->ToString());
  notifications.CancelNotification(PushNotificationId::EnergyRestoredCompletely);
  notifications.RegisterNotification(PushNotificationId::EnergyRestoredCompletely, _energyRestoredKey,
                                     untilNext + (cap - energy - 1) * period, 0);
}

}  // namespace korvath
