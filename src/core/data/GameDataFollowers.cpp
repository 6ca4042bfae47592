/*
 * Stores the companions' state in PlayerPrefs and answers whether one may be used now. Each type
 * has its own rescue flag, and the list functions walk the fixed type table over those flags. The
 * selection is the one value kept in memory, as an observable whose handler writes changes back.
 * GetIsFollowerAvailable combines the loan, the rescue flag and, for the princess, her steal time.
 * Of the setters, only those for rescue flags mark the progress as updated.
 */
#include "core/data/GameDataFollowers.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>

#include "core/PlayerPrefs.h"
#include "platform/support/Log.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// SavedFollowers and SetSavedFollowers reach only the types in this table, so a new type must be
// added here to be listed or restored.
constexpr std::array _followerTypes = {FollowerType::Princess, FollowerType::Falcon, FollowerType::Elf,
                                       FollowerType::Fay,      FollowerType::Wizard, FollowerType::AirBaloon};
constexpr std::string_view kStealTimeKey = "NextStealTime";

// The text "Elf" gives the key "IsElfWasSaved"; changing a type's text would lose sight of its
// stored flag.
std::string SavedKey(FollowerType type) { return fmt::format("Is{}WasSaved", EnumText(type)); }

void SelectedOnChanged(std::optional<FollowerType> value) {
  PlayerPrefs::SetInt("SelectedFolowerType", value ? static_cast<int>(*value) : -1);
}

}  // namespace

std::span<const FollowerType> GameData::Followers::FollowerTypes() { return _followerTypes; }

bool GameData::Followers::GetWasFollowerSaved(FollowerType followerType) {
  return PlayerPrefs::GetInt(SavedKey(followerType), 0) == 1;
}
void GameData::Followers::SetWasFollowerSaved(FollowerType followerType, bool value) {
  PlayerPrefs::SetInt(SavedKey(followerType), value ? 1 : 0);
  MarkProgressUpdated();
}

std::vector<FollowerType> GameData::Followers::SavedFollowers() {
  std::vector<FollowerType> saved;
  for (FollowerType type : _followerTypes)
    if (GetWasFollowerSaved(type)) saved.push_back(type);
  return saved;
}
void GameData::Followers::SetSavedFollowers(std::span<const FollowerType> saved) {
  // A type missing from the list is written as 0, which takes its rescue back; duplicates in the
  // list change nothing.
  for (FollowerType type : _followerTypes)
    SetWasFollowerSaved(type, std::find(saved.begin(), saved.end(), type) != saved.end());
}

Observable<std::optional<FollowerType>>& GameData::Followers::SelectedFollowerType() {
  // Built on the first call and never deleted, so references to it stay valid for the whole run.
  static auto* _selectedFollowerType = [] {
    const int stored = PlayerPrefs::GetInt("SelectedFolowerType", -1);
    auto* made =
        new Observable<std::optional<FollowerType>>(stored == -1 ? std::nullopt : std::optional(FollowerType(stored)));
    // Attached only once the stored value is in place, so loading does not write it back.
    made->Changed.Add(&SelectedOnChanged);
    return made;
  }();
  return *_selectedFollowerType;
}

std::optional<FollowerType> GameData::Followers::TestDriveFollowerType() {
  return ParseEnum<FollowerType>(PlayerPrefs::GetString("FollowersTestDriveCharacterId", ""));
}
void GameData::Followers::SetTestDriveFollowerType(std::optional<FollowerType> value) {
  PlayerPrefs::SetString("FollowersTestDriveCharacterId", value ? EnumText(*value) : std::string_view());
}

DateTime GameData::Followers::NextTestDriveTime() {
  return PlayerPrefs::GetDateTime("FollowersNextTestDriveTime", DateTime());
}
void GameData::Followers::SetNextTestDriveTime(DateTime value) {
  PlayerPrefs::SetDateTime("FollowersNextTestDriveTime", value);
}

bool GameData::Followers::IsPrincessStealTimeSet() { return PlayerPrefs::HasKey(kStealTimeKey); }
DateTime GameData::Followers::PrincessNextStealTime() {
  const std::string text = PlayerPrefs::GetString(kStealTimeKey, "");
  if (std::optional<DateTime> time = PlayerPrefs::DateTimeFromDecimal(text)) return *time;
  Log::Error("The princess's steal time \"{}\" cannot be read; she counts as stolen", text);
  return DateTime();
}
void GameData::Followers::SetPrincessNextStealTime(DateTime value) {
  PlayerPrefs::SetString(kStealTimeKey, PlayerPrefs::DateTimeToDecimal(value));
}
void GameData::Followers::RemovePrincessStealTime() { PlayerPrefs::DeleteKey(kStealTimeKey); }

bool GameData::Followers::GetIsFollowerAvailable(FollowerType followerType) {
  // The loan is tested first, so a lent princess is available even if she was never rescued or her
  // time has passed. Without a loan the optional is empty and equals no type.
  if (TestDriveFollowerType() == followerType) return true;
  if (followerType != FollowerType::Princess) return GetWasFollowerSaved(followerType);
  if (!GetWasFollowerSaved(FollowerType::Princess)) return false;
  // Without a steal time a rescued princess stays available, and the missing key is never read as
  // a time.
  if (!IsPrincessStealTimeSet()) return true;
  // The comparison is strict: at the very moment of the steal time she is already gone.
  return PrincessNextStealTime() > TrustedClock::Now();
}

}  // namespace korvath
