#pragma once
#include "core/data/GameData.h"

namespace korvath {

/// The ways the screen may be turned.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The player's switches (sounds, music, blood, haptic feedback) and the chosen screen orientation, which lasts
/// for this run only.
class GameData::Settings {
 public:
  static bool IsSoundsTurnedOff();
  static void SetIsSoundsTurnedOff(bool value);
  static bool IsMusicTurnedOff();
  static void SetIsMusicTurnedOff(bool value);
  static bool IsBloodTurnedOff();
  static void SetIsBloodTurnedOff(bool value);
  static bool IsHapticFeedbackTurnedOff();
  static void SetIsHapticFeedbackTurnedOff(bool value);

  static korvath::ScreenOrientation ScreenOrientation();
  /// Keeps the orientation and applies it.
  static void SetScreenOrientation(korvath::ScreenOrientation orientation);
  /// Turns the screen to `orientation` and allows rotating into each orientation that it names (all four for
  /// automatic rotation).
  static void ApplyScreenOrientation(korvath::ScreenOrientation orientation);
  /// Whether the last applied orientation allows rotating into `orientation`.
  static bool IsRotationAllowed(korvath::ScreenOrientation orientation);
};

}  // namespace korvath
