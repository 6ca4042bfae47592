#pragma once
#include <string>
#include <string_view>

#include "core/data/GameData.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

/// One-time tutorial flags and the helmet that the tutorial chest gave.
class GameData::Tutorial {
 public:
  class Downhill;

  static bool IsFreeLockedChestUsed();
  static void SetIsFreeLockedChestUsed(bool value);
  static bool IsReviveUsed();
  static void SetIsReviveUsed(bool value);
  static bool IsAdventuresPortalTutorialComplete();
  static void SetIsAdventuresPortalTutorialComplete(bool value);
  /// The default helmet's id, logged, when none is stored.
  static std::string TutorialChestCharacterId();
  static void SetTutorialChestCharacterId(std::string_view characterId);
  /// Only the tutorial's chest opens free, and only once.
  static bool IsFreeUnlockAvailable(LockedChestRarity rarity);
};

/// The Downhill tutorial's hints.
class GameData::Tutorial::Downhill {
 public:
  static bool IsFirstOrientationHintShown();
  static void SetIsFirstOrientationHintShown(bool value);
  static bool IsSecondOrientationHintShown();
  static void SetIsSecondOrientationHintShown(bool value);
  static DateTime SecondOrientationHintDisplayTime();
  static void SetSecondOrientationHintDisplayTime(DateTime value);
  static bool IsIceObstacleTutorialComplete();
  static void SetIsIceObstacleTutorialComplete(bool value);
};

}  // namespace korvath
