#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

/// A plug-in whose calls are only recorded: haptics (class "Haptics") and the share sheet (class "Share") on
/// the desktop. Every method is accepted and answers "" at once; the bridge keeps every call for tests.
class RecordingStandIn {
 public:
  static constexpr std::string_view kHaptics = "Haptics";
  static constexpr std::string_view kShare = "Share";

  static void Install();
  static void Uninstall();
};

}  // namespace korvath
