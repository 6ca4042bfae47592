#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "arsenal/followers/FollowerType.h"
#include "arsenal/spells/SpellType.h"
#include "platform/time/DateTime.h"

namespace korvath {

/// The player's progress as the cloud copy carries it, and its little-endian binary form: revision 13 is
/// written, revisions 1 to 13 are read, and what an older revision lacks comes from the device's game data.
/// Lists are stored as flags over catalogues (helmets by serialisation number, spells and followers by value),
/// so a helmet keeps its place as long as new ones come after it.
class GameProgress {
 public:
  static constexpr uint16_t RevisionNumber = 13;
  static constexpr int ByteArraySize = 82;
  static constexpr int ByteBitsCount = 8;

  /// A carried value changed since the last save; not stored. The sync reads and clears it when a round ends.
  static inline bool IsGameProgressUpdated = false;

  uint16_t Revision = 0;
  int32_t SummerlandVolcanoHighscore = 0;
  int32_t GameSessionsAmount = 0;
  int32_t TowerLevel = 0;
  int32_t KingChestsAmount = 0;
  DateTime NextGiftTime;
  bool IsTowerGiftChestOpened = false;
  int32_t StarsCount = 0;
  int32_t CrownsCount = 0;
  int32_t TowerPower = 0;
  int16_t TutorialChestsCount = 0;
  int32_t CommonChestsCount = 0;
  int32_t RareChestsCount = 0;
  int32_t EpicChestsCount = 0;
  bool IsChestsTutorialComplete = false;
  bool IsFollowersTutorialComplete = false;
  bool IsQuestsTutorialComplete = false;
  bool IsReviveUsed = false;
  bool HasSomethingPurchased = false;
  DateTime NextDailyCrownsOfferTime;
  int32_t EnergyAmount = 0;
  int32_t TropicsHighscore = 0;
  int32_t GhostvilleHighscore = 0;
  int32_t DownhillHighscore = 0;
  std::vector<FollowerType> SavedFollowers;
  std::vector<SpellType> AvailableSpells;
  std::vector<std::string> AvailableHelmetsIds;

  /// A fresh record of the device's game data.
  static GameProgress Local();
  /// What a cloud without a copy stands for: zeros, the minimum gift time, the daily offer due now.
  static GameProgress Empty();

  /// The revision-13 payload.
  std::vector<uint8_t> ToByteArray() const;
  /// None for an unknown revision or a payload too short for its revision's layout (one error line each).
  static std::optional<GameProgress> FromByteArray(std::span<const uint8_t> bytes);

  /// The helmet ids in snapshot order: the settings' helmet list by serialisation number (stable).
  static const std::vector<std::string>& SerializableCharacters();
  /// For tests: a catalogue of ids in snapshot order instead of the settings' list; empty goes back to it.
  static void SetSerializableCharacters(std::vector<std::string> ids);

  /// The helmets the device has collected, in catalogue order.
  static std::vector<std::string> CollectedHelmets();

  /// One flag-list block: the count, then the flags from the least significant bit.
  static std::vector<uint8_t> ConvertBooleanArrayToBytes(const std::vector<bool>& booleans);
};

}  // namespace korvath
