#pragma once
#include <cstdint>
#include <string>

#include "online/notifications/PushNotificationId.h"
#include "platform/time/DateTime.h"

namespace korvath {

/// What the notification manager needs of the device's local notifications.
class IPushNotifier {
 public:
  virtual ~IPushNotifier() = default;

  virtual bool AreNotificationsEnabled() const = 0;
  virtual void Initialize() = 0;
  virtual void AskForPermissions() = 0;
  /// Schedules one notification on the device clock; an earlier one of the same id is replaced.
  virtual void RegisterNotification(PushNotificationId id, const std::string& bodyText, DateTime fireDateTime,
                                    int64_t repeatPeriod) = 0;
  virtual void CancelNotification(PushNotificationId id) = 0;
};

}  // namespace korvath
