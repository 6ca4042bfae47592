/*
 * Turns the game server's API records into compact JSON text and back. Writing chains JsonWriter
 * calls, with nested records and arrays of records built as text first and added through Raw.
 * Reading goes through ReadObject, which parses the body, lets a callback fill a fresh model and
 * hands it out only when the reader finishes without a failure or an unknown member. A nested
 * object gets its own JsonReader, so a failure inside it counts only when the callback fails the
 * outer reader too. Member names are spelled out separately in ToJson and FromJson, so a renamed
 * or added member needs both changed.
 */
#include "online/server/ServerModels.h"

#include <charconv>

#include "online/server/ServerJson.h"

namespace korvath {
namespace {

using nlohmann::json;

// Parses `text` as one object and hands it to `read`; none for null, a non-object or a failed read.
template <class Model, class Read>
std::optional<Model> ReadObject(std::string_view text, Read read) {
  // Kept in a local because the reader holds only a reference to it; the parsed value must outlive
  // both the callback and Finish.
  const std::optional<json> value = JsonReader::Parse(text);
  if (!value || !value->is_object()) return std::nullopt;
  JsonReader reader(*value);
  Model model;
  read(reader, model);
  // Finish comes after the callback because only then is the list of known names complete. A
  // callback may stop early after Fail; its half-filled model is dropped here.
  if (!reader.Finish()) return std::nullopt;
  return model;
}

// Reads one row of Results. On false the result may be partly filled, so the caller must drop it.
bool ReadResult(const json& value, TournamentPlayerResult& result) {
  if (!value.is_object()) return false;  // a null row too
  JsonReader reader(value);
  std::optional<std::string> name;
  reader.Read("Username", name);
  reader.Read("CharacterId", result.CharacterId);
  reader.Read("Score", result.Score);
  // Username is plain text in the record, so an absent one becomes the empty string, and
  // ResultJson later writes it as empty text.
  result.Username = name.value_or("");
  return reader.Finish();
}

// A record is readable only with its results and four thresholds.
bool ReadTournament(JsonReader& outer, std::string_view name, std::optional<TournamentPlayerData>& data) {
  const json* member = outer.Find(name);
  // Absent and null both count as success with data left empty; only a record that is present but
  // unreadable is an error.
  if (!member || member->is_null()) return true;
  if (!member->is_object()) return false;
  JsonReader reader(*member);
  // Filled apart from data, which is set only once everything has been read, so a refused record
  // leaves the caller's value untouched.
  TournamentPlayerData record;
  reader.Read("TournamentId", record.TournamentId);
  reader.Read("ObjectiveId", record.ObjectiveId);
  reader.Read("FinishDateTime", record.FinishDateTime);
  std::optional<std::vector<int>> thresholds;
  reader.Read("LeagueThresholds", thresholds);
  // Only looked up here, so that Finish below does not count Results as unknown; the rows are read
  // once the other checks pass.
  const json* results = reader.Find("Results");
  reader.Read("PlayerIndex", record.PlayerIndex);
  reader.Read("PlayerPosition", record.PlayerPosition);
  reader.Read("PlayerReward", record.PlayerReward);
  reader.Read("HasBooster", record.HasBooster);
  // Thresholds beyond the fourth are kept; three or fewer refuse the record. Results may be an
  // empty array, but not absent or null.
  if (!reader.Finish() || !thresholds || thresholds->size() < 4 || !results || !results->is_array()) return false;
  record.LeagueThresholds = std::move(*thresholds);
  for (const json& row : *results) {
    TournamentPlayerResult result;
    // One bad row refuses the whole record. Skipping it would shift the later rows, and
    // PlayerIndex, which points into Results, could name another entry.
    if (!ReadResult(row, result)) return false;
    record.Results.push_back(std::move(result));
  }
  // A player index past the results names no entry (the league helpers read it so); the record stays.
  data = std::move(record);
  return true;
}

// Both numbers are widened to int, since the writer has no overload for the narrower types.
std::string ResultJson(const TournamentPlayerResult& result) {
  return JsonWriter()
      .Member("Username", std::optional<std::string>(result.Username))
      .Member("CharacterId", static_cast<int>(result.CharacterId))
      .Member("Score", static_cast<int>(result.Score))
      .Text();
}

// Gives none for an empty record, which Raw writes as null; ReadTournament reads that null back as
// no record.
std::optional<std::string> OptionalTournamentJson(const std::optional<TournamentPlayerData>& data) {
  if (!data) return std::nullopt;
  return TournamentPlayerDataJson(*data);
}

}  // namespace

// Builds Results as finished text first, since the writer takes an array of records only through
// Raw. Fewer than four LeagueThresholds are written as they are, but ReadTournament would refuse
// such a record.
std::string TournamentPlayerDataJson(const TournamentPlayerData& data) {
  std::string results = "[";
  // The comma goes before each row but the first, so rows A and B give [A,B] and no rows give [].
  for (size_t i = 0; i < data.Results.size(); ++i) results += (i ? "," : "") + ResultJson(data.Results[i]);
  results += "]";
  return JsonWriter()
      .Member("TournamentId", data.TournamentId)
      .Member("ObjectiveId", data.ObjectiveId)
      .Member("FinishDateTime", data.FinishDateTime)
      .Member("LeagueThresholds", std::optional<std::vector<int>>(data.LeagueThresholds))
      .Raw("Results", results)
      .Member("PlayerIndex", data.PlayerIndex)
      .Member("PlayerPosition", data.PlayerPosition)
      .Member("PlayerReward", data.PlayerReward)
      .Member("HasBooster", data.HasBooster)
      .Text();
}

std::string GetFacebookFriendsHighscoresRequestModel::ToJson() const {
  return JsonWriter()
      .Member("Id", Id)
      .Member("Highscore", Highscore)
      .Member("FriendsIds", FriendsIds)
      .Member("WorldName", WorldName)
      .Text();
}

std::optional<GetFacebookFriendsHighscoresResponseModel> GetFacebookFriendsHighscoresResponseModel::FromJson(
    std::string_view text) {
  return ReadObject<GetFacebookFriendsHighscoresResponseModel>(text, [](JsonReader& r, auto& m) {
    if (const json* rows = r.Find("FriendsHighscores"); rows && !rows->is_null()) {
      // Fail returns nothing, so this form both marks the answer as failed and leaves the
      // callback; ReadObject then gives none.
      if (!rows->is_array()) return r.Fail();
      // Made present before the rows are read, so [] gives an empty list while null or an absent
      // member gives none.
      m.FriendsHighscores.emplace();
      for (const json& row : *rows) {
        if (!row.is_object()) return r.Fail();
        // Each row is checked for unknown members by its own reader, and one bad row fails the
        // whole answer rather than shortening the table.
        JsonReader reader(row);
        HighscoreTableRecord record;
        reader.Read("Id", record.Id);
        reader.Read("Highscore", record.Highscore);
        if (!reader.Finish()) return r.Fail();
        m.FriendsHighscores->push_back(std::move(record));
      }
    }
    r.Read("PlayerPosition", m.PlayerPosition);
    r.Read("PlayerHighscore", m.PlayerHighscore);
    r.Read("WorldName", m.WorldName);
  });
}

std::string SetHighscoreRequestModel::ToJson() const {
  return JsonWriter().Member("Id", Id).Member("Highscore", Highscore).Member("WorldName", WorldName).Text();
}
// An absent member is no failure: {} reads as a model with SetValue 0 and no WorldName.
std::optional<SetHighscoreResponseModel> SetHighscoreResponseModel::FromJson(std::string_view text) {
  return ReadObject<SetHighscoreResponseModel>(text, [](JsonReader& r, auto& m) {
    r.Read("SetValue", m.SetValue);
    r.Read("WorldName", m.WorldName);
  });
}

std::string GetGameProgressRequestModel::ToJson() const { return JsonWriter().Member("Id", Id).Text(); }
std::optional<GetGameProgressRequestModel> GetGameProgressRequestModel::FromJson(std::string_view text) {
  return ReadObject<GetGameProgressRequestModel>(text, [](JsonReader& r, auto& m) { r.Read("Id", m.Id); });
}
std::string GetGameProgressResponseModel::ToJson() const {
  return JsonWriter().Member("IsSucceeded", IsSucceeded).Member("GameProgress", GameProgress).Text();
}
// The two members are not checked against each other: IsSucceeded true without GameProgress still
// reads, so a caller must test for the bytes itself.
std::optional<GetGameProgressResponseModel> GetGameProgressResponseModel::FromJson(std::string_view text) {
  return ReadObject<GetGameProgressResponseModel>(text, [](JsonReader& r, auto& m) {
    r.Read("IsSucceeded", m.IsSucceeded);
    r.Read("GameProgress", m.GameProgress);
  });
}
std::string SetGameProgressRequestModel::ToJson() const {
  return JsonWriter().Member("Id", Id).Member("GameProgress", GameProgress).Text();
}
std::optional<SetGameProgressRequestModel> SetGameProgressRequestModel::FromJson(std::string_view text) {
  return ReadObject<SetGameProgressRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Id", m.Id);
    r.Read("GameProgress", m.GameProgress);
  });
}
std::string SetGameProgressResponseModel::ToJson() const {
  return JsonWriter().Member("IsSucceeded", IsSucceeded).Text();
}
// {} gives the same model as an explicit IsSucceeded false.
std::optional<SetGameProgressResponseModel> SetGameProgressResponseModel::FromJson(std::string_view text) {
  return ReadObject<SetGameProgressResponseModel>(text,
                                                  [](JsonReader& r, auto& m) { r.Read("IsSucceeded", m.IsSucceeded); });
}

std::string CheckVersionRequestModel::ToJson() const {
  return JsonWriter().Member("StoreName", StoreName).Member("GameVersion", GameVersion).Text();
}
// A body without StoreName keeps the default the struct declares, not an empty optional.
std::optional<CheckVersionRequestModel> CheckVersionRequestModel::FromJson(std::string_view text) {
  return ReadObject<CheckVersionRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("StoreName", m.StoreName);
    r.Read("GameVersion", m.GameVersion);
  });
}
std::string CheckVersionResponseModel::ToJson() const { return JsonWriter().Member("ImageURL", ImageURL).Text(); }
// A model returned here need not hold an ImageURL, since {} reads successfully too.
std::optional<CheckVersionResponseModel> CheckVersionResponseModel::FromJson(std::string_view text) {
  return ReadObject<CheckVersionResponseModel>(text, [](JsonReader& r, auto& m) { r.Read("ImageURL", m.ImageURL); });
}
std::string SetUsernameRequestModel::ToJson() const {
  return JsonWriter().Member("Id", Id).Member("Username", Username).Text();
}
std::optional<SetUsernameRequestModel> SetUsernameRequestModel::FromJson(std::string_view text) {
  return ReadObject<SetUsernameRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Id", m.Id);
    r.Read("Username", m.Username);
  });
}

std::string GetTournamentInfoRequestModel::ToJson() const {
  return JsonWriter().Member("Id", Id).Member("Full", Full).Text();
}
std::optional<GetTournamentInfoRequestModel> GetTournamentInfoRequestModel::FromJson(std::string_view text) {
  return ReadObject<GetTournamentInfoRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Id", m.Id);
    r.Read("Full", m.Full);
  });
}

// Writes LeagueRewards as an array with one object per league, mapping place to trophies. No list
// gives null, an empty list gives [].
std::string GetTournamentInfoResponseModel::ToJson() const {
  std::optional<std::string> rewards;
  if (LeagueRewards) {
    rewards = "[";
    for (size_t i = 0; i < LeagueRewards->size(); ++i) {
      // The text starts as one brace, so a size above 1 means an entry is already there and a
      // comma is due. JSON keys must be text, hence the quoted place: 1 to 30 and 2 to 20 become
      // {"1":30,"2":20}, in rising order of place as std::map iterates.
      std::string map = "{";
      for (const auto& [place, trophies] : (*LeagueRewards)[i])
        map += (map.size() > 1 ? "," : "") + JsonWriter::Quote(std::to_string(place)) + ":" + std::to_string(trophies);
      *rewards += (i ? "," : "") + map + "}";
    }
    *rewards += "]";
  }
  return JsonWriter()
      .Raw("CurrentTournament", OptionalTournamentJson(CurrentTournament))
      .Raw("PreviousTournament", OptionalTournamentJson(PreviousTournament))
      .Raw("LeagueRewards", rewards)
      .Member("TopResultData", TopResultData)
      .Member("TotalTrophies", TotalTrophies)
      .Text();
}

std::optional<GetTournamentInfoResponseModel> GetTournamentInfoResponseModel::FromJson(std::string_view text) {
  return ReadObject<GetTournamentInfoResponseModel>(text, [](JsonReader& r, auto& m) {
    // ReadTournament reports a bad record only through its return value, so the outer reader must
    // be failed here.
    if (!ReadTournament(r, "CurrentTournament", m.CurrentTournament)) return r.Fail();
    if (!ReadTournament(r, "PreviousTournament", m.PreviousTournament)) return r.Fail();
    if (const json* rewards = r.Find("LeagueRewards"); rewards && !rewards->is_null()) {
      if (!rewards->is_array()) return r.Fail();
      m.LeagueRewards.emplace();
      for (const json& league : *rewards) {
        if (!league.is_object()) return r.Fail();
        std::map<int, int> map;
        for (const auto& [key, value] : league.items()) {
          int place = 0;
          // The whole key must be a decimal int: 12 passes, 12a stops before its end, and
          // 99999999999 gives an error status.
          const auto [end, status] = std::from_chars(key.data(), key.data() + key.size(), place);
          // Bounded to the 32-bit range, so the cast to int below cannot change the value.
          const auto trophies = JsonReader::Integer(value, INT32_MIN, INT32_MAX);
          if (status != std::errc() || end != key.data() + key.size() || key.empty() || !trophies) return r.Fail();
          // Keys that differ as text can name the same place, such as 1 and 01; the one visited
          // later overwrites the other.
          map[place] = static_cast<int>(*trophies);
        }
        m.LeagueRewards->push_back(std::move(map));
      }
    }
    r.Read("TopResultData", m.TopResultData);
    // [7] fails the answer, [7,3] passes, and an absent member is accepted.
    if (m.TopResultData && m.TopResultData->size() < 2) return r.Fail();
    r.Read("TotalTrophies", m.TotalTrophies);
  });
}

std::string SetTournamentScoreRequestModel::ToJson() const {
  return JsonWriter()
      .Member("Id", Id)
      .Member("TournamentId", TournamentId)
      .Member("CharacterId", static_cast<int>(CharacterId))
      .Member("Score", static_cast<int>(Score))
      .Text();
}
// The field types choose the Read overloads for uint8_t and int16_t, so widening a field in the
// struct also widens the values accepted.
std::optional<SetTournamentScoreRequestModel> SetTournamentScoreRequestModel::FromJson(std::string_view text) {
  return ReadObject<SetTournamentScoreRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Id", m.Id);
    r.Read("TournamentId", m.TournamentId);
    r.Read("CharacterId", m.CharacterId);
    r.Read("Score", m.Score);
  });
}
std::string DoubleRewardRequestModel::ToJson() const {
  return JsonWriter().Member("TournamentId", TournamentId).Member("PlayerId", PlayerId).Text();
}
// The text id is named PlayerId here, not Id as in SetTournamentScoreRequestModel; a body with Id
// would fail as an unknown member.
std::optional<DoubleRewardRequestModel> DoubleRewardRequestModel::FromJson(std::string_view text) {
  return ReadObject<DoubleRewardRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("TournamentId", m.TournamentId);
    r.Read("PlayerId", m.PlayerId);
  });
}
std::string DoubleRewardResponseModel::ToJson() const {
  return JsonWriter().Raw("TournamentPlayerData", OptionalTournamentJson(TournamentPlayerData)).Text();
}
// A null or absent record still gives a model, with TournamentPlayerData empty, so a caller must
// test both levels.
std::optional<DoubleRewardResponseModel> DoubleRewardResponseModel::FromJson(std::string_view text) {
  return ReadObject<DoubleRewardResponseModel>(text, [](JsonReader& r, auto& m) {
    if (!ReadTournament(r, "TournamentPlayerData", m.TournamentPlayerData)) r.Fail();
  });
}
std::string ChargeTrophiesRequestModel::ToJson() const {
  return JsonWriter().Member("Id", Id).Member("TrophiesCount", TrophiesCount).Text();
}
// An absent TrophiesCount reads as 0 and cannot be told from a 0 that was sent.
std::optional<ChargeTrophiesRequestModel> ChargeTrophiesRequestModel::FromJson(std::string_view text) {
  return ReadObject<ChargeTrophiesRequestModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Id", m.Id);
    r.Read("TrophiesCount", m.TrophiesCount);
  });
}
std::string ChargeTrophiesResponseModel::ToJson() const {
  return JsonWriter().Member("Result", Result).Member("TotalTrophiesCount", TotalTrophiesCount).Text();
}
// Result false can mean that the body said so or left the member out; none is kept for bodies that
// could not be read.
std::optional<ChargeTrophiesResponseModel> ChargeTrophiesResponseModel::FromJson(std::string_view text) {
  return ReadObject<ChargeTrophiesResponseModel>(text, [](JsonReader& r, auto& m) {
    r.Read("Result", m.Result);
    r.Read("TotalTrophiesCount", m.TotalTrophiesCount);
  });
}

}  // namespace korvath
