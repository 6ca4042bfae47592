#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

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
  /// The collected helmets, in the order of the settings' list, each read from the store as it is asked.
  static std::vector<std::string> Collected();
  /// Unlocks the listed helmets of the settings' list and locks the others; unlisted ids are ignored.
  static void SetCollected(std::span<const std::string> characterIds);

  /// The lent helmet during a test drive, else the chosen one; the first helmet of the settings' list until one is
  /// chosen.
  static std::string SelectedCharacterId();
  /// The id of the first helmet of the settings' list, the one every player owns.
  static std::string DefaultCharacterId();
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
