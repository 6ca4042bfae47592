#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "online/notifications/PushNotificationId.h"
#include "platform/time/DateTime.h"

namespace korvath {

class IPushNotifier;

/// Schedules the game's local notifications: the king's reward, an unlocked chest, a new quest, full energy, the
/// open adventures portal, the stolen princess and a call to come back after a long absence.
///
/// Every notification has a fixed id, and registering an id again replaces the earlier one: nothing is ever
/// cancelled (the cancel operations do nothing, so a chest finished early still has its notice due). A body is a
/// text key, looked up when it is registered. Fire times are on the device clock.
class PushNotifications final : public MonoSingleton<PushNotifications> {
 public:
  /// Always true here: the device's notifier is always enabled.
  bool AreNotificationsEnabled() const;
  void AskForPermissions();

  /// Registers one notification `secondsOffset` seconds from the device clock's now (none is too small: a
  /// negative offset is due at once), unconditionally.
  void RegisterNotification(PushNotificationId id, const std::string& bodyText, double secondsOffset,
                            int64_t repeatPeriod);
  /// Registers when notifications are enabled.
  void TryRegisterNotification(PushNotificationId id, const std::string& bodyText, double secondsOffset);
  /// The three king's reward reminders; a negative interval is the one of the king's chests collected so far.
  void ScheduleNotifications(float initialInterval);
  /// Seconds until the next king's reward after `kingsChestsCollected` chests: 0 for none, then the authored
  /// intervals, the sixth for every count beyond.
  int GetKingsChestSpawnInterval(int kingsChestsCollected) const;
  void TryScheduleLockedChestNotification(int chestSlotIndex);
  void TryScheduleQuestNotification(int questIndex);

  void CancelNotification(PushNotificationId /*id*/) {}
  void CancelLockedChestNotification(int /*chestSlotIndex*/) {}
  void CancelQuestNotification(int /*questIndex*/) {}

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  void OnApplicationPause(bool paused) override;

  std::vector<int> _kingsChestSpawnIntervals;  // seconds, by king's chests collected; six entries at least
  int _getBackToGameNotificationDelay = 0;     // seconds
  int64_t _getBackToGameNotificationRepeatPeriod = 0;
  std::unique_ptr<IPushNotifier> _pushNotifier;
  DateTime _pauseTimer = DateTime::MinValue();  // device clock at the last pause
};

}  // namespace korvath
