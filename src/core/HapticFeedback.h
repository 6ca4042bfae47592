#pragma once
#include <string_view>

namespace korvath {

/// The pulses the haptic-feedback plug-in knows, by strength and by what they tell the player.
enum class HapticType { Success, Warning, Failure, ImpactLight, ImpactMedium, ImpactHeavy };

/// The one way the game asks for a haptic pulse. While the player has switched haptics off nothing is asked;
/// otherwise the plug-in gets the pulse's name and nothing is expected back.
class HapticFeedback final {
 public:
  /// The plug-in's service class.
  static constexpr std::string_view kPluginClass = "Haptics";

  static void Trigger(HapticType type);
  /// The plug-in's method for a pulse ("ImpactLight", "Failure", ...).
  static std::string_view MethodName(HapticType type);
};

}  // namespace korvath
