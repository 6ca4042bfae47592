#pragma once
#include <string>
#include <string_view>

#include "core/SecureInt32.h"
#include "core/data/GameData.h"

namespace korvath {

/// The helmets (the hero's characters, named by their ids): which are unlocked, which one is chosen, worn or lent
/// for a test drive, and how many rounds were counted with each. During a test drive the lent helmet is unlocked,
/// reads as selected and does not count as collected.
class GameData::Characters {
 public:
  /// With `useCachedValue` the answer comes from the boolean cache (the offer scheduler asks often).
  static SecureBoolean IsUnlocked(std::string_view characterId, bool useCachedValue = false);
  static void Unlock(std::string_view characterId);
  static void Lock(std::string_view characterId);
  static bool IsCollected(std::string_view characterId, bool useCachedValue = false);
  // TODO(hero): Collected (get and set), which walk the helmet list of the settings.

  /// The lent helmet during a test drive, else the chosen one.
  static std::string SelectedCharacterId();
  static void SetSelectedCharacterId(std::string_view characterId);
  static bool IsTestDriveActive();
  static std::string TestDriveCharacterId();
  /// The empty text ends the test drive.
  static void SetTestDriveCharacterId(std::string_view characterId);

  static bool IsInUse(std::string_view characterId);
  static void Use(std::string_view characterId);

  static int GetPlayedRoundCount(std::string_view characterId);
  static void SetPlayedRoundCount(std::string_view characterId, int value);
};

}  // namespace korvath
