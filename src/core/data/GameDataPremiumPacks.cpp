/*
 * Stores the list of available packs as a count plus numbered entries, and each pack's own state
 * under keys that start with its id. The list is not cached, whereas GetData hands out one lasting
 * record per id that loads its fields lazily and writes them through on every set. Because of
 * those cached fields, pack state changed directly in PlayerPrefs goes unseen once it has been
 * read.
 */
#include "core/data/GameDataPremiumPacks.h"

#include <algorithm>

#include "core/PlayerPrefs.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

std::string PackIdKey(size_t i) { return "PackId" + std::to_string(i); }

}  // namespace

std::vector<std::string> GameData::PremiumPacks::AvailablePackIds() {
  const int count = PlayerPrefs::GetInt("AvailablePacksCount", 0);
  std::vector<std::string> ids;
  // An entry that is missing gives an empty id, so the result keeps the stored count.
  for (int i = 0; i < count; ++i) ids.push_back(PlayerPrefs::GetString(PackIdKey(static_cast<size_t>(i)), ""));
  return ids;
}

void GameData::PremiumPacks::SetAvailablePackIds(std::span<const std::string> ids) {
  // Copied first: the list given may have been read from the very entries written below.
  const std::vector<std::string> copy(ids.begin(), ids.end());
  // The old count shows how many entries to clear: going from 5 packs to 3 writes entries 0 to 2
  // and deletes 3 and 4. The lower bound of 0 keeps a negative count from turning into a huge
  // size.
  const auto oldCount = static_cast<size_t>(std::max(0, PlayerPrefs::GetInt("AvailablePacksCount", 0)));
  for (size_t i = 0; i < std::max(oldCount, copy.size()); ++i) {
    if (i < copy.size())
      PlayerPrefs::SetString(PackIdKey(i), copy[i]);
    else
      PlayerPrefs::DeleteKey(PackIdKey(i));
  }
  PlayerPrefs::SetInt("AvailablePacksCount", static_cast<int>(copy.size()));
}

GameData::PremiumPacks::Data& GameData::PremiumPacks::GetData(const std::string& id) {
  // A map never moves its elements and none is erased here, so a returned reference survives the
  // adding of other packs.
  static auto* records = new std::map<std::string, Data, std::less<>>();
  auto found = records->find(id);
  if (found == records->end()) found = records->emplace(id, Data(id)).first;
  return found->second;
}

std::optional<bool> GameData::PremiumPacks::Data::IsAvailable() {
  // The outer optional tells whether the store was asked, the inner one what it answered, so a
  // missing key is looked up only once.
  if (!_isAvailable) {
    const std::string key = Key("_IsAvailable");
    // Both branches yield an optional<bool>, which fills the outer level even when it holds none;
    // assigning a bare nullopt would empty that level, and the dereference below would have no
    // value.
    _isAvailable = PlayerPrefs::HasKey(key) ? std::optional(PlayerPrefs::GetBoolean(key, false)) : std::nullopt;
  }
  return *_isAvailable;
}
void GameData::PremiumPacks::Data::SetIsAvailable(std::optional<bool> value) {
  _isAvailable = value;
  if (value)
    PlayerPrefs::SetBoolean(Key("_IsAvailable"), *value);
  else
    PlayerPrefs::DeleteKey(Key("_IsAvailable"));
}

std::optional<DateTime> GameData::PremiumPacks::Data::ExpirationTime() {
  if (!_expirationTime) {
    const std::string key = Key("_ExpirationTime");
    _expirationTime =
        PlayerPrefs::HasKey(key) ? std::optional(PlayerPrefs::GetDateTime(key, DateTime())) : std::nullopt;
  }
  return *_expirationTime;
}
void GameData::PremiumPacks::Data::SetExpirationTime(std::optional<DateTime> value) {
  // None is cached as a loaded answer, and deleting the key makes later runs read none as well.
  _expirationTime = value;
  if (value)
    PlayerPrefs::SetDateTime(Key("_ExpirationTime"), *value);
  else
    PlayerPrefs::DeleteKey(Key("_ExpirationTime"));
}

DateTime GameData::PremiumPacks::Data::AppearanceTime() {
  if (!_appearanceTime) _appearanceTime = PlayerPrefs::GetDateTime(Key("_AppearanceTime"), DateTime());
  return *_appearanceTime;
}
void GameData::PremiumPacks::Data::SetAppearanceTime(DateTime value) {
  _appearanceTime = value;
  PlayerPrefs::SetDateTime(Key("_AppearanceTime"), value);
}

DateTime GameData::PremiumPacks::Data::NextShowTime() {
  // The default is the clock at the first read and then stands still: first read at 12:00, it is
  // still 12:00 at 12:30. A later run takes it anew unless a time was set.
  if (!_nextShowTime) _nextShowTime = PlayerPrefs::GetDateTime(Key("_NextShowTime"), TrustedClock::Now());
  return *_nextShowTime;
}
void GameData::PremiumPacks::Data::SetNextShowTime(DateTime value) {
  _nextShowTime = value;
  PlayerPrefs::SetDateTime(Key("_NextShowTime"), value);
}

DateTime GameData::PremiumPacks::Data::NextTestDriveTime() {
  if (!_nextTestDriveTime)
    _nextTestDriveTime = PlayerPrefs::GetDateTime(Key("_NextTestDriveTime"), TrustedClock::Now());
  return *_nextTestDriveTime;
}
void GameData::PremiumPacks::Data::SetNextTestDriveTime(DateTime value) {
  _nextTestDriveTime = value;
  PlayerPrefs::SetDateTime(Key("_NextTestDriveTime"), value);
}

}  // namespace korvath
