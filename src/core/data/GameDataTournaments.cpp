/*
 * Saves and rebuilds tournament records as many separate entries, whose keys are a prefix such as
 * "Current" or "Previous" followed by a field name. Current and Previous share one reader and one
 * writer, so both slots have the same layout, and a field added to one function must be added to
 * the other and to the clearing branch. The tournament id and the result count decide whether a
 * record exists at all. League rewards and the new-data flag go through PlayerPrefs, while the
 * other values go through Storage and its digest check.
 */
#include "core/data/GameDataTournaments.h"

#include <charconv>

#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TrustedClock.h"

namespace korvath {
namespace {

// For the prefix "Current", index 2 and the field "Score" this gives
// "CurrentTournamentPlayerResult2Score". The reader, the writer and the clearing branch all build
// their keys here, so they stay in step.
std::string ResultKey(const std::string& p, size_t i, std::string_view field) {
  return p + "TournamentPlayerResult" + std::to_string(i) + std::string(field);
}
std::string ThresholdKey(const std::string& p, int k) { return p + "TournamentThreshold" + std::to_string(k); }
std::string LeagueKey(int league) { return "League" + std::to_string(league) + "Rewards"; }

// Accepts a text only if the whole of it is one decimal integer that fits an int. "12" and "-3"
// parse, while "12a", " 12", "+12", an empty text and an overflowing number give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (status != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<TournamentPlayerData> GameData::Tournaments::GetTournamentPlayerData(const std::string& p) {
  const int id = Storage::GetInt(p + "TournamentTournamentId", -1);
  // -1 marks a missing id, so a record saved with the id -1 would read back as none.
  if (id == -1) return std::nullopt;
  const int count = Storage::GetInt(p + "TournamentPlayerResultsCount", -1);
  // A missing count also rejects the record, but a count of 0 is valid and gives an empty result
  // list. The fields read after this point fall back to their own defaults one by one instead of
  // rejecting the record.
  if (count < 0) return std::nullopt;
  TournamentPlayerData data;
  data.TournamentId = id;
  for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
    TournamentPlayerResult result;
    result.Username = Storage::GetString(ResultKey(p, i, "Username"), "");
    // Storage keeps whole numbers as 32 bits, so the narrower fields are widened on writing and
    // cast back here.
    result.CharacterId = static_cast<uint8_t>(Storage::GetInt(ResultKey(p, i, "CharacterId"), 0));
    result.Score = static_cast<int16_t>(Storage::GetInt(ResultKey(p, i, "Score"), 0));
    data.Results.push_back(std::move(result));
  }
  // Exactly four thresholds are read, with 0 for a missing one, so the list has four elements
  // whatever was stored.
  for (int k = 0; k < 4; ++k) data.LeagueThresholds.push_back(Storage::GetInt(ThresholdKey(p, k), 0));
  data.ObjectiveId = Storage::GetInt(p + "TournamentObjectiveId", 0);
  data.FinishDateTime = Storage::GetDateTime(p + "TournamentFinishDateTime", DateTime());
  data.PlayerIndex = static_cast<int8_t>(Storage::GetInt(p + "TournamentPlayerIndex", 0));
  data.PlayerPosition = Storage::GetInt(p + "TournamentPlayerPosition", 0);
  data.PlayerReward = static_cast<int16_t>(Storage::GetInt(p + "TournamentPlayerReward", 0));
  data.HasBooster = Storage::GetBoolean(p + "TournamentHasBooster", false);
  return data;
}

void GameData::Tournaments::SetTournamentPlayerData(const std::string& p,
                                                    const std::optional<TournamentPlayerData>& data,
                                                    bool applyTimeOffset) {
  if (!data) {
    for (std::string_view field :
         {"TournamentTournamentId", "TournamentObjectiveId", "TournamentFinishDateTime", "TournamentPlayerIndex",
          "TournamentPlayerPosition", "TournamentPlayerReward", "TournamentHasBooster", "TournamentRewardStep"})
      Storage::DeleteKey(p + std::string(field));
    // The count has to be read before its key is deleted, since it tells how many numbered result
    // entries there are to remove.
    const int count = Storage::GetInt(p + "TournamentPlayerResultsCount", 0);
    Storage::DeleteKey(p + "TournamentPlayerResultsCount");
    // Clamping at 0 matters because a negative count cast to size_t would make the loop
    // practically endless.
    for (size_t i = 0; i < static_cast<size_t>(std::max(count, 0)); ++i)
      for (std::string_view field : {"Username", "CharacterId", "Score"}) Storage::DeleteKey(ResultKey(p, i, field));
    for (int k = 0; k < 4; ++k) Storage::DeleteKey(ThresholdKey(p, k));
    return;
  }
  Storage::Set(p + "TournamentTournamentId", static_cast<int32_t>(data->TournamentId));
  Storage::Set(p + "TournamentObjectiveId", static_cast<int32_t>(data->ObjectiveId));
  DateTime finish = data->FinishDateTime;
  if (applyTimeOffset) {
    // The time left, as the device clock measures it, re-anchored on the trusted clock.
    const Ticks left = data->FinishDateTime - DeviceClock::UtcNow();
    // If the record finishes at 15:00 while the device clock says 12:00 and the trusted clock
    // 12:10, three hours are left and 15:10 is stored. The time read back is therefore on the
    // trusted clock, and should be compared with that one.
    finish = DateTime(TrustedClock::UtcNow().TicksCount(), DateTimeKind::Utc) + left;
  }
  Storage::Set(p + "TournamentFinishDateTime", finish);
  Storage::Set(p + "TournamentPlayerIndex", static_cast<int32_t>(data->PlayerIndex));
  Storage::Set(p + "TournamentPlayerPosition", static_cast<int32_t>(data->PlayerPosition));
  Storage::Set(p + "TournamentPlayerReward", static_cast<int32_t>(data->PlayerReward));
  Storage::Set(p + "TournamentHasBooster", data->HasBooster);
  Storage::Set(p + "TournamentPlayerResultsCount", static_cast<int32_t>(data->Results.size()));
  // The reader stops at the stored count, so these indices must run from 0 without gaps.
  for (size_t i = 0; i < data->Results.size(); ++i) {
    const TournamentPlayerResult& result = data->Results[i];
    Storage::Set(ResultKey(p, i, "Username"), std::string_view(result.Username));
    Storage::Set(ResultKey(p, i, "CharacterId"), static_cast<int32_t>(result.CharacterId));
    Storage::Set(ResultKey(p, i, "Score"), static_cast<int32_t>(result.Score));
  }
  for (size_t k = 0; k < 4 && k < data->LeagueThresholds.size(); ++k)
    Storage::Set(ThresholdKey(p, static_cast<int>(k)), static_cast<int32_t>(data->LeagueThresholds[k]));
}

std::optional<TournamentPlayerData> GameData::Tournaments::Current() { return GetTournamentPlayerData("Current"); }
void GameData::Tournaments::SetCurrent(const std::optional<TournamentPlayerData>& data) {
  SetTournamentPlayerData("Current", data, true);
}
std::optional<TournamentPlayerData> GameData::Tournaments::Previous() { return GetTournamentPlayerData("Previous"); }
void GameData::Tournaments::SetPrevious(const std::optional<TournamentPlayerData>& data) {
  SetTournamentPlayerData("Previous", data, true);
}

int GameData::Tournaments::TopPlace() { return Storage::GetInt("TournamentsTopPlace", 0); }
void GameData::Tournaments::SetTopPlace(int value) { Storage::Set("TournamentsTopPlace", static_cast<int32_t>(value)); }
int GameData::Tournaments::TopLeague() { return Storage::GetInt("TournamentsTopLeague", 0); }
void GameData::Tournaments::SetTopLeague(int value) {
  Storage::Set("TournamentsTopLeague", static_cast<int32_t>(value));
}

// Parses texts of the form "1:50|2:30|", which gives 50 trophies for place 1 and 30 for place 2.
// The last bar is optional, and if a place occurs twice the later entry wins.
std::array<std::map<int, int>, 3> GameData::Tournaments::LeagueRewards() {
  std::array<std::map<int, int>, 3> leagues;
  for (int league = 0; league < 3; ++league) {
    const std::string text = PlayerPrefs::GetString(LeagueKey(league), "");
    std::string_view rest = text;
    while (!rest.empty()) {
      const size_t bar = rest.find('|');
      const std::string_view piece = rest.substr(0, bar);
      // In "1:50||2:30|" only place 1 is read, because the piece between the two bars is empty.
      if (piece.empty()) break;  // an empty piece ends the league
      // Moving on before the piece is checked lets the continue statements below skip a bad entry
      // without looping on it forever.
      rest = bar == std::string_view::npos ? std::string_view() : rest.substr(bar + 1);
      const size_t colon = piece.find(':');
      // A piece without exactly one colon, such as "7" or "1:2:3", is skipped without a log line;
      // only a piece with one colon and a bad number is logged.
      if (colon == std::string_view::npos || piece.find(':', colon + 1) != std::string_view::npos) continue;
      const auto place = ParseInt(piece.substr(0, colon));
      const auto trophies = ParseInt(piece.substr(colon + 1));
      if (!place || !trophies) {
        Log::Error("League {} rewards hold an entry that is not two whole numbers: {}", league, piece);
        continue;
      }
      leagues[static_cast<size_t>(league)][*place] = *trophies;
    }
  }
  return leagues;
}

// Leagues beyond the end of the span keep their stored text, whereas an empty map overwrites it
// with an empty text that reads back as no rewards.
void GameData::Tournaments::SetLeagueRewards(std::span<const std::map<int, int>> rewards) {
  for (size_t league = 0; league < 3 && league < rewards.size(); ++league) {
    std::string text;
    for (const auto& [place, trophies] : rewards[league]) text += fmt::format("{}:{}|", place, trophies);
    PlayerPrefs::SetString(LeagueKey(static_cast<int>(league)), text);
  }
}

bool GameData::Tournaments::HasNewData() { return PlayerPrefs::GetBoolean("HasNewTournamentData", false); }
void GameData::Tournaments::SetHasNewData(bool value) { PlayerPrefs::SetBoolean("HasNewTournamentData", value); }
SecureInt32 GameData::Tournaments::LocalScore() { return Storage::GetInt("LocalTournamentScore", 0); }
// Storage takes plain integers, so the score is decoded for writing and wrapped again when
// LocalScore returns it.
void GameData::Tournaments::SetLocalScore(SecureInt32 value) { Storage::Set("LocalTournamentScore", value.Decoded()); }
uint8_t GameData::Tournaments::CharacterId() {
  return static_cast<uint8_t>(Storage::GetInt("LocalTournamentCharacterId", 0));
}
void GameData::Tournaments::SetCharacterId(uint8_t value) {
  Storage::Set("LocalTournamentCharacterId", static_cast<int32_t>(value));
}

bool GameData::Tournaments::HasFullTournamentsData() {
  // Only a missing or invalid entry counts as absent here, so a stored result count of 0 passes.
  for (std::string_view key : {"PreviousTournamentTournamentId", "NextTournamentTournamentId",
                               "PreviousTournamentPlayerResultsCount", "NextTournamentPlayerResultsCount"})
    if (Storage::GetInt(key, -1) == -1) return false;
  return true;
}

}  // namespace korvath
