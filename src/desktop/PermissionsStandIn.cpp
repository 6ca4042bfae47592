/*
 * Permission calls reach Serve through the plug-in bridge and are answered without any stored
 * state. Queries get their result as the return value, whereas grant requests return an empty
 * string and send the outcome as a separate message to the listener.
 */
#include "desktop/PermissionsStandIn.h"

#include <stdexcept>

#include "platform/plugins/PluginBridge.h"

namespace korvath {

void PermissionsStandIn::Install() { PluginBridge::Serve(std::string(kClass), &PermissionsStandIn::Serve); }

void PermissionsStandIn::Uninstall() { PluginBridge::Unserve(kClass); }

std::string PermissionsStandIn::Serve(std::string_view method, const std::vector<std::string>& args) {
  if ((method == "isPermissionGranted" || method == "showPermissionExplanation") && args.size() == 1) return "true";
  if (method == "showAppSettings") return "";
  if (method == "grantPermission" && args.size() == 1) {
    // The single answer carries the permission's name before the colon: "CAMERA" gives
    // "CAMERA:PERMISSION_GRANTED". The answer for several names none.
    PluginBridge::Answer(std::string(kListener), "SinglePermissionRequestCallbackInternal",
                         args[0] + ":PERMISSION_GRANTED");
    return "";
  }
  if (method == "grantPermissions") {
    PluginBridge::Answer(std::string(kListener), "MultiPermissionRequestCallbackInternal", "PERMISSION_GRANTED");
    return "";
  }
  throw std::invalid_argument("the permission granter has no method " + std::string(method));
}

}  // namespace korvath
