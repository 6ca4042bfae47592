/*
 * Each operation becomes one static plug-in call whose arguments all travel as text. Initialize
 * creates the channel that RegisterNotification later names, so it has to run first.
 */
#include "online/notifications/AndroidLocalPushNotifier.h"

#include "platform/plugins/PluginBridge.h"

namespace korvath {

void AndroidLocalPushNotifier::Initialize() {
  PluginBridge::Call(kPluginClass, "CreateNotificationChannel",
                     {std::string(ChannelIdDefault), "Default", "Korvath Default Channel", "Default", "true", "true"});
}

void AndroidLocalPushNotifier::RegisterNotification(PushNotificationId id, const std::string& bodyText,
                                                    DateTime fireDateTime, int64_t /*repeatPeriod*/) {
  // Dropping the earlier notification with this id first makes a repeated registration replace it.
  // The fire time is sent as universal-time ticks, and the repeat period is not passed on.
  CancelNotification(id);
  PluginBridge::Call(kPluginClass, "SendNotification",
                     {std::string(ChannelIdDefault), std::to_string(static_cast<int>(id)), "Korvath", bodyText,
                      std::to_string(fireDateTime.ToUniversalTime().TicksCount())});
}

void AndroidLocalPushNotifier::CancelNotification(PushNotificationId id) {
  // The id must be written as the same number that registration sends, or the plug-in could not
  // match the two.
  PluginBridge::Call(kPluginClass, "CancelNotification", {std::to_string(static_cast<int>(id))});
}

}  // namespace korvath
