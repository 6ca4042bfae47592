/*
 * Checks that the desktop build answers the plugin calls the game makes, by sending calls through
 * PluginBridge to the installed services. Two kinds of failure are told apart: a refused request
 * returns an answer and logs an error, while an unknown method or a wrong argument list throws.
 */
#include "desktop/DesktopServices.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "channel/SDKFactory.h"
#include "desktop/LinksStandIn.h"
#include "desktop/PermissionsStandIn.h"
#include "desktop/RecordingStandIn.h"
#include "online/notifications/AndroidLocalPushNotifier.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/support/Log.h"

namespace korvath {
namespace {

TEST(DesktopServicesTest, EveryServiceTheGameCallsIsServedAndAnUnknownMethodFailsLoudly) {
  DesktopServices::Install();
  std::vector<std::string> errors;
  // Errors are collected and searched at the end, since a call to a class that nothing serves
  // shows up in the log.
  int token = Log::AddListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  PluginBridge::Call(SDKFactory::kHelperClass, "Android_PopAD");
  PluginBridge::Call(AndroidLocalPushNotifier::kPluginClass, "CancelNotification", {"3"});
  PluginBridge::Call(PermissionsStandIn::kClass, "showAppSettings");
  PluginBridge::Call(RecordingStandIn::kHaptics, "Vibrate", {"20"});
  PluginBridge::Call(RecordingStandIn::kShare, "ShareImage", {"/tmp/x.png"});
  EXPECT_EQ(PluginBridge::Call(LinksStandIn::kClass, "OpenURL", {"mailto:a@b"}), "false");
  EXPECT_THROW(PluginBridge::Call(SDKFactory::kHelperClass, "NoSuchMethod"), std::invalid_argument);
  // The method exists here, but one argument does not fit it, and that throws just as an unknown
  // name does.
  EXPECT_THROW(PluginBridge::Call(AndroidLocalPushNotifier::kPluginClass, "SendNotification", {"x"}),
               std::invalid_argument);
  // Delivered while the listener is still attached, so that errors raised by the answers are
  // collected too.
  PluginBridge::DeliverAnswers();  // the publisher's start answers find no channel helper here
  Log::RemoveListener(token);
  DesktopServices::Uninstall();
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& line) { return line.find("nothing serves") != std::string::npos; }),
            0);
  // The single refusal comes from the mailto address above.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                          [](const std::string& line) { return line.find("Refused to open") != std::string::npos; }),
            1);
}

}  // namespace
}  // namespace korvath
