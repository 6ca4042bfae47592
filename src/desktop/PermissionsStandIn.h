#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// The runtime-permission plug-in on the desktop: every permission is granted.
///
/// Served as the granter class `kClass`. "isPermissionGranted" and "showPermissionExplanation" answer "true" at
/// once; "grantPermission" and "grantPermissions" answer between frames, with "PERMISSION_GRANTED", to the
/// object "PermissionRequesterListener"; "showAppSettings" is only recorded (the bridge keeps every call).
class PermissionsStandIn {
 public:
  static constexpr std::string_view kClass = "PermissionGranter";
  static constexpr std::string_view kListener = "PermissionRequesterListener";

  static void Install();
  static void Uninstall();

 private:
  static std::string Serve(std::string_view method, const std::vector<std::string>& args);
};

}  // namespace korvath
