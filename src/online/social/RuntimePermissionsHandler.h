#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "online/social/AndroidPermission.h"

namespace korvath {

/// The game's bridge to the phone's runtime permissions.
///
/// It asks the permission plug-in's granter class, remembers for each permission that it was asked for once, and
/// takes the plug-in's answers as messages on its own object, which it names `PluginListenerName` so that the
/// plug-in can address it. One single and one multiple request can wait at a time: a new request replaces the
/// waiting callback, and an answer does not clear it.
class RuntimePermissionsHandler final : public MonoSingleton<RuntimePermissionsHandler> {
 public:
  static constexpr std::string_view PluginListenerName = "PermissionRequesterListener";
  static constexpr std::string_view PermissionGranted = "PERMISSION_GRANTED";
  static constexpr std::string_view PermissionDenied = "PERMISSION_DENIED";
  /// The plug-in's granter class.
  static constexpr std::string_view kGranterClass = "PermissionGranter";

  static bool IsPermissionGranted(AndroidPermission permission);
  /// Whether the platform still lets the game explain and ask (false after a permanent refusal).
  static bool ShowPermissionsExplanation(AndroidPermission permission);
  static void ShowAppSettings();
  static void GrantPermission(AndroidPermission permission, std::function<void(AndroidPermission, bool)> callback);
  static void GrantPermissions(const std::vector<AndroidPermission>& permissions, std::function<void(bool)> callback);
  /// Runs `onGranted` at once when `permission` is granted; otherwise says why in the permission explanation
  /// dialog first. A yes goes to the app's settings after a permanent refusal, else to the phone's question,
  /// whose grant runs `onGranted`; a no, or a refusal, does nothing.
  static void GrantWithExplanation(AndroidPermission permission, std::function<void()> onGranted);

  // The plug-in's answers.
  void SinglePermissionRequestCallbackInternal(std::string result);
  void MultiPermissionRequestCallbackInternal(std::string result);

  void Describe(Fields& fields) override;

 protected:
  void Awake() override;

 private:
  static inline std::function<void(AndroidPermission, bool)> _permissionGrantedCallback;
  static inline std::function<void(bool)> _requestedPermissionsGrantedCallback;
};

}  // namespace korvath
