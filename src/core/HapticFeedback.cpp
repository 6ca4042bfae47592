/*
 * Turns a pulse type into a plug-in method name and calls it, unless the player's setting forbids
 * it; the setting is read on every call, so a change applies from the next pulse.
 */
#include "core/HapticFeedback.h"

#include "core/data/GameDataSettings.h"
#include "platform/plugins/PluginBridge.h"

namespace korvath {

std::string_view HapticFeedback::MethodName(HapticType type) {
  switch (type) {
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
    case HapticType::ImpactLight: return "ImpactLight";
    case HapticType::ImpactMedium: return "ImpactMedium";
    case HapticType::ImpactHeavy: return "ImpactHeavy";
  }
  // Reached only by values outside the enumeration.
  return "ImpactLight";
}

void HapticFeedback::Trigger(HapticType type) {
  if (GameData::Settings::IsHapticFeedbackTurnedOff()) return;
  PluginBridge::Call(kPluginClass, MethodName(type));
}

}  // namespace korvath
