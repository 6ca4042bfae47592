/*
 * Passes permission questions to the plug-in and routes its answers back to the waiting callbacks.
 * A request stores its callback in a static slot and calls the plug-in; the answer arrives later
 * as a text message, is parsed and goes to that slot. `GrantWithExplanation` builds the whole
 * dialogue with the player from these parts.
 */
#include "online/social/RuntimePermissionsHandler.h"

#include <charconv>

#include "core/data/GameDataPermissions.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/plugins/PluginBridge.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "ui/UIController.h"
#include "windows/DialogWindow.h"

namespace korvath {

KORVATH_COMPONENT(RuntimePermissionsHandler);

namespace {

std::string Number(AndroidPermission permission) { return std::to_string(static_cast<int>(permission)); }

}  // namespace

void RuntimePermissionsHandler::Awake() {
  MonoSingleton<RuntimePermissionsHandler>::Awake();
  // The plug-in finds its listener by this name, so an object authored under another name would
  // get no answers.
  if (GetGameObject().Name() != PluginListenerName) GetGameObject().SetName(std::string(PluginListenerName));
}

void RuntimePermissionsHandler::Describe(Fields& fields) {
  // The messages are registered under the exact names the plug-in sends, so renaming a method must
  // leave its string alone.
  fields.Message("SinglePermissionRequestCallbackInternal",
                 &RuntimePermissionsHandler::SinglePermissionRequestCallbackInternal);
  fields.Message("MultiPermissionRequestCallbackInternal",
                 &RuntimePermissionsHandler::MultiPermissionRequestCallbackInternal);
}

bool RuntimePermissionsHandler::IsPermissionGranted(AndroidPermission permission) {
  // Any answer but exactly "true", an empty one included, counts as not granted.
  const bool granted = PluginBridge::Call(kGranterClass, "isPermissionGranted", {Number(permission)}) == "true";
  Log::Info("Is permission permission {} granted: {}", AndroidPermissionName(permission), granted ? "True" : "False");
  return granted;
}

bool RuntimePermissionsHandler::ShowPermissionsExplanation(AndroidPermission permission) {
  return PluginBridge::Call(kGranterClass, "showPermissionExplanation", {Number(permission)}) == "true";
}

void RuntimePermissionsHandler::ShowAppSettings() { PluginBridge::Call(kGranterClass, "showAppSettings"); }

void RuntimePermissionsHandler::GrantPermission(AndroidPermission permission,
                                                std::function<void(AndroidPermission, bool)> callback) {
  GameData::Permissions::SetPermissionRequested(permission);
  // The callback is stored before the plug-in is called, so an answer that comes during the call
  // already finds it.
  _permissionGrantedCallback = std::move(callback);
  PluginBridge::Call(kGranterClass, "grantPermission", {Number(permission)});
}

// The request gets one answer for the whole list: permissions 0 and 2 go out as "0" and "2", and
// the callback receives a single bool.
void RuntimePermissionsHandler::GrantPermissions(const std::vector<AndroidPermission>& permissions,
                                                 std::function<void(bool)> callback) {
  std::vector<std::string> numbers;
  for (AndroidPermission permission : permissions) {
    GameData::Permissions::SetPermissionRequested(permission);
    numbers.push_back(Number(permission));
  }
  _requestedPermissionsGrantedCallback = std::move(callback);
  PluginBridge::Call(kGranterClass, "grantPermissions", std::move(numbers));
}

void RuntimePermissionsHandler::GrantWithExplanation(AndroidPermission permission, std::function<void()> onGranted) {
  if (IsPermissionGranted(permission)) {
    if (onGranted) onGranted();
    return;
  }
  UIController* director = UIController::Instance();
  DialogWindow* dialog = director ? director->PermissionsExplanationWindow() : nullptr;
  // Without the dialog nothing is asked and `onGranted` does not run; the log line is the only
  // sign.
  if (!dialog) {
    Log::Error("No permission explanation to show before asking for {}", AndroidPermissionName(permission));
    return;
  }
  dialog->Display([permission, onGranted = std::move(onGranted)](bool yes) {
    if (!yes) return;
    // Android refuses to explain both before the first request and after a permanent refusal, so
    // the stored flag tells the two apart. A first request goes on to the phone's question; a
    // later one with no explanation allowed opens the settings. The grant is checked again because
    // it may have changed since the dialog opened.
    if (GameData::Permissions::WasPermissionRequested(permission) && !IsPermissionGranted(permission) &&
        !ShowPermissionsExplanation(permission)) {
      ShowAppSettings();
      return;
    }
    GrantPermission(permission, [permission, onGranted](AndroidPermission answered, bool granted) {
      // The callback slot outlives its answer, so an answer about another permission must not run
      // `onGranted`.
      if (answered == permission && granted && onGranted) onGranted();
    });
  });
}

// Expects "number:result" with exactly one colon. "0:PERMISSION_GRANTED" reports permission 0 as
// granted, and any other text after the colon reports a refusal. Messages such as "0", "0:a:b",
// ":x" or "1x:y" are dropped without reaching the callback.
void RuntimePermissionsHandler::SinglePermissionRequestCallbackInternal(std::string result) {
  Log::Info("SinglePermissionRequestCallbackInternal: {}", result);
  if (result.empty()) return;
  const size_t colon = result.find(':');
  if (colon == std::string::npos || result.find(':', colon + 1) != std::string::npos) return;
  int permission = 0;
  const char* first = result.data();
  const char* last = result.data() + colon;
  auto [end, error] = std::from_chars(first, last, permission);
  if (error != std::errc() || end != last || first == last) return;
  if (_permissionGrantedCallback)
    _permissionGrantedCallback(static_cast<AndroidPermission>(permission),
                               std::string_view(result).substr(colon + 1) == PermissionGranted);
}

void RuntimePermissionsHandler::MultiPermissionRequestCallbackInternal(std::string result) {
  Log::Info("MultiPermissionRequestCallbackInternal: {}", result);
  if (result.empty()) return;
  if (_requestedPermissionsGrantedCallback) _requestedPermissionsGrantedCallback(result == PermissionGranted);
}

}  // namespace korvath
