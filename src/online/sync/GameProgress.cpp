/*
 * Turns the player's progress into a byte payload and back. ToByteArray writes fixed fields
 * followed by three flag blocks, while FromByteArray starts from a fresh Local record and
 * overwrites it with what the payload's revision holds. Both directions need the same catalogues
 * in the same order, since a flag's position is its sole link to a follower, spell or helmet.
 * Offsets in use must stay put, because older payloads are read with the same numbers. A cursor
 * remembers a short read, so the length is judged once, after the last list.
 */
#include "online/sync/GameProgress.h"

#include <algorithm>
#include <cstring>

#include "core/data/GameData.h"
#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataFollowers.h"
#include "core/data/GameDataLockedChests.h"
#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/data/GameDataTutorial.h"
#include "core/settings/GameSettings.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "round/CharacterController.h"

namespace korvath {
namespace {

std::vector<std::string>& CatalogueOverride() {
  static std::vector<std::string> ids;
  return ids;
}

// Writes `source` into `target` at `index`; a copy past the end is refused.
void CopyData(std::vector<uint8_t>& target, size_t index, std::span<const uint8_t> source) {
  // The whole range is checked before a byte is written, so a refused copy leaves the target
  // unchanged.
  if (index + source.size() > target.size()) {
    Log::Error("Unexpected serializatio error: index is out of boundaries");
    return;
  }
  std::copy(source.begin(), source.end(), target.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class T>
void Put(std::vector<uint8_t>& target, size_t index, T value) {
  uint8_t bytes[sizeof(T)];
  // Lowest byte first. Widening a negative value repeats its sign bit, and the low bytes still
  // carry it: int32 -2 becomes FE FF FF FF.
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
  CopyData(target, index, bytes);
}

// Bounds-checked reads; the first that runs past the end marks the whole decoding as failed.
class Cursor {
 public:
  explicit Cursor(std::span<const uint8_t> bytes) : _bytes(bytes) {}
  template <class T>
  T Get(size_t index) {
    if (index + sizeof(T) > _bytes.size()) {
      _short = true;
      return T{};
    }
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<uint64_t>(_bytes[index + i]) << (8 * i);
    return static_cast<T>(value);
  }
  bool Bool(size_t index) { return Get<uint8_t>(index) != 0; }
  DateTime Date(size_t index) { return DateTime::FromBinary(Get<int64_t>(index)); }
  // The flagged entries of a block at `index`, in catalogue order.
  template <class T>
  std::vector<T> Flags(size_t index, std::span<const T> catalogue) {
    const uint16_t count = Get<uint16_t>(index);
    std::vector<T> result;
    if (_short) return result;
    // Must match ConvertBooleanArrayToBytes: 10 flags take 2 + 17 / 8 = 4 bytes, and an empty list
    // still takes 3.
    const size_t length = count == 0 ? 3 : 2 + (count + 7u) / 8u;
    if (index + length > _bytes.size()) {
      _short = true;
      return result;
    }
    // The stored count and the catalogue may differ in size. Flags beyond the catalogue are
    // dropped, and catalogue entries beyond the count are treated as not held.
    for (size_t i = 0; i < count && i < catalogue.size(); ++i)
      if (_bytes[index + 2 + i / 8] & (1u << (i % 8))) result.push_back(catalogue[i]);
    return result;
  }
  size_t Size() const { return _bytes.size(); }
  bool IsShort() const { return _short; }

 private:
  std::span<const uint8_t> _bytes;
  bool _short = false;
};

// Gives one flag per catalogue entry, so the order of the held values and their duplicates are
// lost, and a held value that is not in the catalogue leaves no trace.
template <class T>
std::vector<bool> FlagsOf(std::span<const T> catalogue, const std::vector<T>& held) {
  std::vector<bool> flags;
  for (const T& entry : catalogue) flags.push_back(std::find(held.begin(), held.end(), entry) != held.end());
  return flags;
}

int32_t Gathered(LockedChestRarity rarity) {
  return GameData::LockedChests::GetGatheredLockedChestsCountByRarity(rarity);
}

}  // namespace

const std::vector<std::string>& GameProgress::SerializableCharacters() {
  if (!CatalogueOverride().empty()) return CatalogueOverride();
  static std::vector<std::string> ids;
  static bool built = false;
  // An empty result is not taken as final, so the next call tries again. Once ids are found they
  // are kept, and later changes to the settings' list go unnoticed.
  if (!built) {
    std::vector<const CharacterController*> helmets;
    for (const auto& helmet : GameSettings::CharactersList())
      if (helmet.Get()) helmets.push_back(helmet.Get());
    // The position after sorting is the helmet's bit number in the payload. Stability keeps equal
    // indices in settings order, so encoder and decoder agree on them.
    std::stable_sort(helmets.begin(), helmets.end(), [](const CharacterController* a, const CharacterController* b) {
      return a->SerializationIndex() < b->SerializationIndex();
    });
    for (const CharacterController* helmet : helmets) ids.push_back(helmet->Id);
    built = !ids.empty();
  }
  return ids;
}

void GameProgress::SetSerializableCharacters(std::vector<std::string> ids) { CatalogueOverride() = std::move(ids); }

std::vector<std::string> GameProgress::CollectedHelmets() {
  std::vector<std::string> collected;
  for (const std::string& id : SerializableCharacters())
    if (GameData::Characters::IsCollected(id)) collected.push_back(id);
  return collected;
}

GameProgress GameProgress::Local() {
  GameProgress p;
  p.Revision = RevisionNumber;
  p.SummerlandVolcanoHighscore = GameData::GetWorldHighscore(WorldName::Summerland);
  p.GameSessionsAmount = GameSettings::GameSessionsAmount();
  p.TowerLevel = GameData::Tower::CurrentLevel().Value().Decoded();
  p.KingChestsAmount = GameSettings::KingChestsAmount().Value();
  p.NextGiftTime = GameData::NextGiftTime().Value();
  p.IsTowerGiftChestOpened = GameData::IsTowerGiftChestOpened();
  p.StarsCount = GameData::Resources::Stars().Value().Decoded();
  p.CrownsCount = GameData::Resources::Crowns().Value().Decoded();
  p.TowerPower = GameData::Tower::Power().Decoded();
  p.TutorialChestsCount = static_cast<int16_t>(Gathered(LockedChestRarity::Tutorial));
  p.CommonChestsCount = Gathered(LockedChestRarity::Common);
  p.RareChestsCount = Gathered(LockedChestRarity::Rare);
  p.EpicChestsCount = Gathered(LockedChestRarity::Epic);
  p.IsChestsTutorialComplete = GameData::Tutorial::IsFreeLockedChestUsed();
  p.IsFollowersTutorialComplete = GameData::IsFollowersTutorialComplete();
  p.IsQuestsTutorialComplete = GameData::IsQuestsTutorialComplete();
  p.IsReviveUsed = GameData::Tutorial::IsReviveUsed();
  p.HasSomethingPurchased = GameData::HasSomethingPurchased();
  p.NextDailyCrownsOfferTime = GameData::NextDailyCrownsOfferTime();
  p.EnergyAmount = GameData::Resources::Energy().Value().Decoded();
  p.TropicsHighscore = GameData::GetWorldHighscore(WorldName::Tropics);
  p.GhostvilleHighscore = GameData::GetWorldHighscore(WorldName::Ghostland);
  p.DownhillHighscore = GameData::GetWorldHighscore(WorldName::Downhill);
  p.SavedFollowers = GameData::Followers::SavedFollowers();
  p.AvailableSpells = GameData::Tower::AvailableSpellTypes();
  p.AvailableHelmetsIds = CollectedHelmets();
  return p;
}

// As the cloud side of a sync, this record raises no conflict against non-negative device values:
// its numbers are 0, its lists are empty and its gift time is later than nothing. Merge can then
// fill it.
GameProgress GameProgress::Empty() {
  GameProgress p;
  p.Revision = RevisionNumber;
  p.NextGiftTime = DateTime::MinValue();
  p.NextDailyCrownsOfferTime = DeviceClock::Now();
  return p;
}

std::vector<uint8_t> GameProgress::ConvertBooleanArrayToBytes(const std::vector<bool>& booleans) {
  const size_t n = booleans.size();
  if (n > 65535) Log::Error("Maximal expected amount of helmets '{0}' exceeded ({1})", 65535, n);
  const size_t kept = std::min<size_t>(n, 65535);  // beyond that the count has no room: the rest is cut
  std::vector<uint8_t> block(kept == 0 ? 3 : 2 + (kept + 7) / 8, 0);
  block[0] = static_cast<uint8_t>(kept & 0xFF);
  block[1] = static_cast<uint8_t>(kept >> 8);
  // Flag i sits in bit i % 8 of byte 2 + i / 8. Ten flags with 0 and 9 set give 0A 00 01 02.
  for (size_t i = 0; i < kept; ++i)
    if (booleans[i]) block[2 + i / 8] |= static_cast<uint8_t>(1u << (i % 8));
  return block;
}

std::vector<uint8_t> GameProgress::ToByteArray() const {
  const std::vector<uint8_t> followers =
      ConvertBooleanArrayToBytes(FlagsOf(GameData::Followers::FollowerTypes(), SavedFollowers));
  const std::vector<uint8_t> spells =
      ConvertBooleanArrayToBytes(FlagsOf(GameData::Tower::SpellTypes(), AvailableSpells));
  const std::vector<uint8_t> helmets =
      ConvertBooleanArrayToBytes(FlagsOf(std::span<const std::string>(SerializableCharacters()), AvailableHelmetsIds));
  const size_t F = followers.size(), S = spells.size();
  // 84 is 82 bytes of fixed fields plus a length byte each for followers and spells; the helmet
  // block comes last and needs none. With F = 3 and S = 4 the followers start at 83, the spell
  // length is at 86, the spells at 87 and the helmets at 91.
  std::vector<uint8_t> out(84 + F + S + helmets.size(), 0);
  // Writes the current number, not the record's Revision, because the layout below is the current
  // one even for a record read from an older payload.
  Put<uint16_t>(out, 0, RevisionNumber);
  Put<int32_t>(out, 2, SummerlandVolcanoHighscore);
  Put<int32_t>(out, 6, GameSessionsAmount);
  Put<int32_t>(out, 10, TowerLevel);
  Put<int32_t>(out, 14, KingChestsAmount);
  Put<int64_t>(out, 18, NextGiftTime.ToBinary());
  Put<uint8_t>(out, 26, IsTowerGiftChestOpened);
  Put<int32_t>(out, 27, StarsCount);
  Put<int32_t>(out, 31, CrownsCount);
  Put<int32_t>(out, 35, TowerPower);
  Put<int16_t>(out, 39, TutorialChestsCount);
  Put<int32_t>(out, 41, CommonChestsCount);
  Put<int32_t>(out, 45, RareChestsCount);
  Put<int32_t>(out, 49, EpicChestsCount);
  Put<uint8_t>(out, 53, IsChestsTutorialComplete);
  Put<uint8_t>(out, 54, IsFollowersTutorialComplete);
  Put<uint8_t>(out, 55, IsQuestsTutorialComplete);
  Put<uint8_t>(out, 56, IsReviveUsed);
  Put<uint8_t>(out, 57, HasSomethingPurchased);
  Put<int64_t>(out, 58, NextDailyCrownsOfferTime.ToBinary());
  Put<int32_t>(out, 66, TropicsHighscore);
  Put<int32_t>(out, 70, EnergyAmount);
  Put<int32_t>(out, 74, GhostvilleHighscore);
  Put<int32_t>(out, 78, DownhillHighscore);
  // One byte holds the block length, so a block can have up to 255 bytes, which is 253 flag bytes
  // or 2024 flags.
  Put<uint8_t>(out, 82, static_cast<uint8_t>(F));
  CopyData(out, 83, followers);
  Put<uint8_t>(out, 83 + F, static_cast<uint8_t>(S));
  CopyData(out, 84 + F, spells);
  CopyData(out, 84 + F + S, helmets);
  return out;
}

std::optional<GameProgress> GameProgress::FromByteArray(std::span<const uint8_t> bytes) {
  Cursor in(bytes);
  // A payload under two bytes reads as revision 0 and is turned away by the range check.
  const uint16_t revision = in.Get<uint16_t>(0);
  int32_t highscore = in.Get<int32_t>(2);
  if (revision < 1 || revision > 13) {
    Log::Error("Unknown revision: {}", revision);
    return std::nullopt;
  }
  // Up to revision 10, a score above 10100 or equal to one of the three listed values becomes 0:
  // 10100 is kept, 10101 is not. Later revisions keep the score as stored.
  if (revision <= 10 && (highscore > 10100 || highscore == 9999 || highscore == 10000 || highscore == 7500))
    highscore = 0;
  // What the revision lacks comes from the device.
  GameProgress p = Local();
  // Stays at the payload's number, since IsConflict and Merge use it to skip fields that an old
  // layout did not have.
  p.Revision = revision;
  p.SummerlandVolcanoHighscore = highscore;
  p.GameSessionsAmount = in.Get<int32_t>(6);
  // An exception to the device fallback: before revision 3 the level becomes 0, whatever the
  // device holds.
  p.TowerLevel = revision >= 3 ? in.Get<int32_t>(10) : 0;
  p.KingChestsAmount = in.Get<int32_t>(14);
  p.NextGiftTime = in.Date(18);
  if (revision >= 2) p.IsTowerGiftChestOpened = in.Bool(26);
  if (revision >= 3) {
    p.StarsCount = in.Get<int32_t>(27);
    p.CrownsCount = in.Get<int32_t>(31);
  }
  if (revision >= 4) p.TowerPower = in.Get<int32_t>(35);
  if (revision >= 5) {
    p.TutorialChestsCount = in.Get<int16_t>(39);
    p.CommonChestsCount = in.Get<int32_t>(41);
    p.RareChestsCount = in.Get<int32_t>(45);
    p.EpicChestsCount = in.Get<int32_t>(49);
    // The encoder's order, both ways.
    p.IsChestsTutorialComplete = in.Bool(53);
    p.IsFollowersTutorialComplete = in.Bool(54);
    p.IsQuestsTutorialComplete = in.Bool(55);
    p.IsReviveUsed = in.Bool(56);
  }
  if (revision >= 7) p.HasSomethingPurchased = in.Bool(57);
  if (revision >= 8) p.NextDailyCrownsOfferTime = in.Date(58);
  if (revision >= 9) p.TropicsHighscore = in.Get<int32_t>(66);
  p.EnergyAmount = revision >= 10 ? in.Get<int32_t>(70) : GameSettings::MaxEnergyCount();
  if (revision >= 12) p.GhostvilleHighscore = in.Get<int32_t>(74);
  if (revision >= 13) p.DownhillHighscore = in.Get<int32_t>(78);

  // Where the lists begin: the helmets alone up to revision 5, then the spells, then the followers too.
  static constexpr size_t kHelmetsAt[] = {0, 26, 27, 35, 39, 57};
  // Indexed by revision; entries 0 to 5 are fillers, as those revisions do not use this table. A
  // start is the end of that revision's fixed fields: revision 12 added four bytes at 74, so its
  // lists start at 78.
  static constexpr size_t kListsAt[] = {0, 0, 0, 0, 0, 0, 57, 58, 66, 70, 74, 74, 78, 82};
  const std::span<const std::string> helmetCatalogue(SerializableCharacters());
  size_t helmetsAt = 0;
  if (revision <= 5) {
    helmetsAt = kHelmetsAt[revision];
  } else {
    size_t at = kListsAt[revision];
    if (revision >= 7) {
      const uint8_t F = in.Get<uint8_t>(at);
      p.SavedFollowers = in.Flags(at + 1, GameData::Followers::FollowerTypes());
      // Steps over the block by its stored length, not by the flag count inside it, so the next
      // length byte is found without relying on the follower data.
      at += 1 + F;
    }
    const uint8_t S = in.Get<uint8_t>(at);
    p.AvailableSpells = in.Flags(at + 1, GameData::Tower::SpellTypes());
    helmetsAt = at + 1 + S;
  }
  p.AvailableHelmetsIds = in.Flags(helmetsAt, helmetCatalogue);
  // Covers all the reads above in one test, so a half-read record is not handed out. A revision 1
  // payload needs at least 26 + 3 = 29 bytes to pass.
  if (in.IsShort()) {
    Log::Error("The progress copy of revision {} is {} bytes long, too short for its layout", revision, in.Size());
    return std::nullopt;
  }
  return p;
}

}  // namespace korvath
