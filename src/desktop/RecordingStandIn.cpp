/*
 * Registers one handler, which ignores its method and arguments and returns an empty text, for
 * both plug-in classes, and removes both again.
 */
#include "desktop/RecordingStandIn.h"

#include "platform/plugins/PluginBridge.h"

namespace korvath {

void RecordingStandIn::Install() {
  auto record = [](std::string_view, const std::vector<std::string>&) { return std::string(); };
  PluginBridge::Serve(std::string(kHaptics), record);
  PluginBridge::Serve(std::string(kShare), record);
}

void RecordingStandIn::Uninstall() {
  PluginBridge::Unserve(kHaptics);
  PluginBridge::Unserve(kShare);
}

}  // namespace korvath
