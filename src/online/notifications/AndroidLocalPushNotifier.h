#pragma once
#include <string_view>

#include "online/notifications/IPushNotifier.h"

namespace korvath {

/// The device's local notifications through the local-notification plug-in, on one notification channel.
///
/// Plug-in calls on `kPluginClass` (all arguments are texts):
/// - "CreateNotificationChannel"(id, name, description, importance, lights, vibration);
/// - "SendNotification"(channel id, notification id, title, text, fire time as UTC ticks since year 1);
/// - "CancelNotification"(notification id).
/// Notifications never repeat: the repeat period is not passed on.
class AndroidLocalPushNotifier final : public IPushNotifier {
 public:
  static constexpr std::string_view kPluginClass = "LocalNotifications";
  static constexpr std::string_view ChannelIdDefault = "KorvathDefaultChannelId";

  bool AreNotificationsEnabled() const override { return true; }
  void Initialize() override;
  void AskForPermissions() override {}
  void RegisterNotification(PushNotificationId id, const std::string& bodyText, DateTime fireDateTime,
                            int64_t repeatPeriod) override;
  void CancelNotification(PushNotificationId id) override;
};

}  // namespace korvath
