/*
 * Plays the game server inside the process, answering the client's HTTP requests from a SQLite
 * file. Install builds a server, gives it the client's routes and mounts it; a request then passes
 * through Handle, which finds the operation, and Route, which picks the handler. Tournaments have
 * no stored schedule: their ids follow from the clock and the computer rivals from the id, while
 * players' scores, payouts and totals are kept in tables. A finished tournament is paid lazily by
 * Settle, when a player asks for tournament info or a booster.
 */
#include "desktop/LocalServer.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/settings/VersionHandler.h"
#include "online/server/Client.h"
#include "online/server/ServerModels.h"
#include "platform/support/DataFolder.h"
#include "platform/support/Log.h"
#include "platform/time/DeviceClock.h"
#include "progression/tournaments/TournamentSettngs.h"

namespace korvath {
namespace {

constexpr int kRivals = 40;
// The three plus seven rows that TournamentJson picks for a player beyond tenth place add up to
// this number too, so the two change together.
constexpr int kPerLeague = 10;
// The lowest score of each league, indexed by league; index 0 is the group below the leagues. Has
// to stay ascending, because LeagueOf takes the first match from the top.
const std::array<int, 4> kThresholds = {0, 5, 15, 30};
// Indexed by league minus one. Each key is a place counted from 0, and its reward holds up to the
// next key.
const std::array<std::map<int, int>, 3> kRewards = {{
    {{0, 20}, {1, 15}, {2, 10}, {3, 5}, {10, 2}},
    {{0, 40}, {1, 30}, {2, 20}, {3, 10}, {10, 5}},
    {{0, 80}, {1, 60}, {2, 40}, {3, 20}, {10, 10}},
}};
constexpr const char* kRivalNames[] = {"Brannoc", "Edda",  "Tomsk", "Ylva",  "Garrick", "Mireille", "Osk",   "Petra",
                                       "Quill",   "Rurik", "Sanne", "Tobin", "Ulla",    "Varg",     "Wenna", "Xavo"};

std::unique_ptr<LocalServer>& Installed() {
  static std::unique_ptr<LocalServer> server;
  return server;
}

// What the version check of the next installed server names (see ConfigureLatestVersion).
std::pair<std::string, std::string>& ConfiguredLatest() {
  static std::pair<std::string, std::string> latest;
  return latest;
}

// The moment tournament 1 begins. Ids are counted from here, so another date would make the stored
// scores and payouts belong to other periods.
DateTime FirstStart() { return DateTime::FromDate(2026, 1, 5, 0, 0, 0, DateTimeKind::Utc); }

HttpResponse Answer(int status, std::string body) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  if (status >= 400) response.error = "HTTP " + std::to_string(status);
  return response;
}

// Scrambles the bits so that neighbouring inputs give very different results, yet the same ones on
// every run. Changing a constant would change the rivals' names and scores, also in a tournament
// under way.
uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

int LeagueOf(int score) {
  // Checked from the top league down: 14 misses 30 and 15 but reaches 5, so it is league 1, and a
  // score below 5 falls through to 0.
  for (int league = 3; league >= 1; --league)
    if (score >= kThresholds[static_cast<size_t>(league)]) return league;
  return 0;
}

int RewardAt(int league, int place) {
  if (league < 1) return 0;
  const std::map<int, int>& map = kRewards[static_cast<size_t>(league - 1)];
  // `place` counts from 1 and the keys from 0. In league 1, place 7 looks up 6, finds key 10 as
  // the first beyond it and steps back to key 3, worth 5. A place below 1 lies before the first
  // key and earns nothing.
  auto it = map.upper_bound(place - 1);
  if (it == map.begin()) return 0;
  return std::prev(it)->second;
}

// A player id that may key the tables: present and not the signed-out "-1".
bool IsAccount(const std::optional<std::string>& id) { return id && !id->empty() && *id != "-1"; }

// Owns one prepared statement and finalizes it at the end of its scope. A failed prepare is kept
// in `code` and returned by Step, so callers need only compare Step's result. Parameters are
// numbered from 1 and columns from 0, as in SQLite.
struct Statement {
  Statement(sqlite3* db, const char* sql) { code = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr); }
  ~Statement() { sqlite3_finalize(statement); }
  Statement& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the argument may be a temporary that is
    // gone before Step, as the name in Username is.
    sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement, index, value);
    return *this;
  }
  Statement& BindBlob(int index, const std::vector<uint8_t>& bytes) {
    sqlite3_bind_blob(statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    return *this;
  }
  bool Ok() const { return code == SQLITE_OK; }
  int Step() { return Ok() ? sqlite3_step(statement) : code; }
  int64_t Int(int column) { return sqlite3_column_int64(statement, column); }
  std::string Text(int column) {
    const auto* text = sqlite3_column_text(statement, column);
    // A NULL column arrives as a null pointer and is read as an empty string.
    return text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_stmt* statement = nullptr;
  int code = SQLITE_OK;
};

// A row of the standings, for a computer rival or a player. The id only serves to find the asking
// player and is not sent.
struct Entry {
  std::string id, name;
  uint8_t character = 0;
  int score = 0;
};

}  // namespace

LocalServer::~LocalServer() { Close(); }

// Closes a database opened earlier, then creates the tables that are missing, so an existing file
// keeps its rows. On failure the handle is closed again and `error`, when given, holds the reason.
bool LocalServer::Open(const std::string& path, std::string* error) {
  Close();
  if (sqlite3_open(path.c_str(), &_db) != SQLITE_OK) {
    // The message is read before Close because it belongs to the handle, which SQLite usually
    // hands out even when opening fails.
    if (error) *error = fmt::format("the local server cannot open {}: {}", path, sqlite3_errmsg(_db));
    Close();
    return false;
  }
  // With no timeout, a call that meets a locked database fails at once instead of waiting.
  sqlite3_busy_timeout(_db, 0);
  // The chain stops at the first statement that fails, so that sqlite3_errmsg still describes it.
  // In `users` a top_place of -1 means no placing yet; the primary key of `settled` allows one
  // payout for a player in a tournament.
  const bool made =
      Exec("CREATE TABLE IF NOT EXISTS progress(id TEXT PRIMARY KEY, bytes BLOB NOT NULL)") &&
      Exec(
          "CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, name TEXT NOT NULL DEFAULT '', trophies INTEGER "
          "NOT NULL DEFAULT 0, top_place INTEGER NOT NULL DEFAULT -1, top_league INTEGER NOT NULL DEFAULT 0)") &&
      Exec(
          "CREATE TABLE IF NOT EXISTS scores(tournament INTEGER, id TEXT, character INTEGER NOT NULL, score "
          "INTEGER NOT NULL, PRIMARY KEY(tournament, id))") &&
      Exec(
          "CREATE TABLE IF NOT EXISTS settled(tournament INTEGER, id TEXT, reward INTEGER NOT NULL, boosted "
          "INTEGER NOT NULL DEFAULT 0, PRIMARY KEY(tournament, id))");
  if (!made) {
    if (error) *error = fmt::format("the local server cannot set up {}: {}", path, sqlite3_errmsg(_db));
    Close();
    return false;
  }
  return true;
}

// Needs every Statement to be gone, since sqlite3_close refuses while one is not finalized. May be
// called again, as the handle is set to null.
void LocalServer::Close() {
  if (_db) sqlite3_close(_db);
  _db = nullptr;
}

bool LocalServer::Exec(const char* sql) {
  return _db && sqlite3_exec(_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

DateTime LocalServer::Now() const { return _clock ? _clock() : DeviceClock::UtcNow(); }

// The keys are what remains of a URL once `base` is cut off, so base and route joined must give
// exactly the URL the client calls; an added slash or query would find no route.
void LocalServer::SetRoutes(const Client& client, std::string base) {
  _base = std::move(base);
  _routes = {{client.RerouteRoute(), "reroute"},       {client.GetProgressRoute(), "load"},
             {client.SetProgressRoute(), "save"},      {client.SetUsernameRoute(), "username"},
             {client.CheckVersionRoute(), "version"},  {client.TournamentsInfoRoute(), "info"},
             {client.TournamentScoreRoute(), "score"}, {client.BoosterRoute(), "booster"},
             {client.ChargeTrophiesRoute(), "charge"}};
}

int LocalServer::CurrentTournamentId() const {
  const double elapsed = DateTime::TotalSeconds(Now() - FirstStart());
  // Periods are numbered from 1: with 100 s periods, 250 s after the first start gives 2.5, cut to
  // 2, plus 1 is tournament 3. A clock set before the first start still gives 1.
  return std::max(1, static_cast<int>(elapsed / static_cast<double>(_periodSeconds)) + 1);
}

// Tournament n ends n periods after the first start, the moment n + 1 begins: with 100 s periods
// tournament 3 ends at 300 s. The value is rebuilt from its ticks to mark it as UTC.
DateTime LocalServer::FinishOf(int tournamentId) const {
  return DateTime(FirstStart().AddSeconds(static_cast<double>(_periodSeconds) * tournamentId).TicksCount(),
                  DateTimeKind::Utc);
}

HttpResponse LocalServer::Handle(const HttpRequest& request) {
  // A server whose Open failed is still mounted by Install and answers every request with 500
  // here.
  if (!_db) return Answer(500, "");
  if (!request.url.starts_with(_base)) return Answer(404, "");
  const auto route = _routes.find(request.url.substr(_base.size()));
  if (route == _routes.end()) return Answer(404, "");
  return Route(route->second, request.body, request.method == HttpRequest::Method::Post);
}

HttpResponse LocalServer::Route(const std::string& operation, const std::string& body, bool isPost) {
  // The one operation that is answered without a POST, since it reads no body.
  if (operation == "reroute") return Answer(200, "none");
  if (!isPost) return Answer(405, "");
  if (operation == "load") return Progress(body, false);
  if (operation == "save") return Progress(body, true);
  if (operation == "username") return Username(body);
  if (operation == "version") return Version(body);
  if (operation == "info") return TournamentInfo(body);
  if (operation == "score") return TournamentScore(body);
  if (operation == "booster") return Booster(body);
  // Of the names SetRoutes gives, only "charge" is left here. A new operation needs its own line
  // above, or it would be treated as a charge.
  return Charge(body);
}

HttpResponse LocalServer::Progress(const std::string& body, bool save) {
  if (!save) {
    const auto request = GetGameProgressRequestModel::FromJson(body);
    if (!request || !IsAccount(request->Id)) return Answer(400, "");
    Statement select(_db, "SELECT bytes FROM progress WHERE id = ?");
    if (!select.Ok()) return Answer(500, "");
    select.Bind(1, *request->Id);
    const int step = select.Step();
    GetGameProgressResponseModel answer;
    if (step == SQLITE_ROW) {
      // The pointer belongs to the statement, so the bytes are copied into the answer before it is
      // finalized. Only a row that was found sets IsSucceeded.
      const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(select.statement, 0));
      answer.IsSucceeded = true;
      answer.GameProgress = std::vector<uint8_t>(data, data + sqlite3_column_bytes(select.statement, 0));
    } else if (step == SQLITE_DONE) {
      answer.GameProgress = std::vector<uint8_t>();  // a new account's empty copy
    } else {
      return Answer(500, "");
    }
    return Answer(200, answer.ToJson());
  }
  const auto request = SetGameProgressRequestModel::FromJson(body);
  if (!request || !IsAccount(request->Id) || !request->GameProgress) return Answer(400, "");
  // The last save wins: the stored bytes are replaced whole, without comparing them with the new
  // ones.
  Statement upsert(_db,
                   "INSERT INTO progress(id, bytes) VALUES(?, ?) ON CONFLICT(id) DO UPDATE SET bytes = excluded.bytes");
  upsert.Bind(1, *request->Id).BindBlob(2, *request->GameProgress);
  if (upsert.Step() != SQLITE_DONE) return Answer(500, "");
  return Answer(200, SetGameProgressResponseModel{true}.ToJson());
}

HttpResponse LocalServer::Username(const std::string& body) {
  const auto request = SetUsernameRequestModel::FromJson(body);
  if (!request || !IsAccount(request->Id)) return Answer(400, "");
  // A conflict changes the name alone, so trophies and best results stay. A request without a name
  // stores an empty one, which the standings show as "Player".
  Statement upsert(_db, "INSERT INTO users(id, name) VALUES(?, ?) ON CONFLICT(id) DO UPDATE SET name = excluded.name");
  upsert.Bind(1, *request->Id).Bind(2, request->Username.value_or(""));
  if (upsert.Step() != SQLITE_DONE) return Answer(500, "");
  return Answer(200, "OK");
}

HttpResponse LocalServer::Version(const std::string& body) {
  const auto request = CheckVersionRequestModel::FromJson(body);
  if (!request || !request->GameVersion) return Answer(400, "");
  // The body "null" tells the client that there is nothing newer: no latest version is configured,
  // or the game's own compares as equal or higher.
  if (_latestVersion.empty() || VersionHandler::CompareVersions(*request->GameVersion, _latestVersion) >= 0)
    return Answer(200, "null");
  CheckVersionResponseModel answer;
  if (!_latestImageUrl.empty()) answer.ImageURL = _latestImageUrl;
  return Answer(200, answer.ToJson());
}

int LocalServer::Trophies(const std::string& playerId) {
  Statement select(_db, "SELECT trophies FROM users WHERE id = ?");
  select.Bind(1, playerId);
  // An unknown player and a failed query both count as 0 trophies.
  return select.Step() == SQLITE_ROW ? static_cast<int>(select.Int(0)) : 0;
}

// Builds one tournament's standings as the given player sees them: the rivals are made anew,
// joined with the stored scores, sorted, and cut to a few rows for each league. `finished` gives
// the rivals their full scores and lets a stored payout replace the computed reward. The Player
// fields for index and position are set only when the player has a row.
std::string LocalServer::TournamentJson(int tournamentId, const std::string& playerId, bool finished) {
  // Everyone's scores: the computer players' grow with the share of the period gone by.
  double share = 1;
  if (!finished) {
    const double left = DateTime::TotalSeconds(FinishOf(tournamentId) - Now());
    // With 25 s left of a 100 s period the share is 0.75, so a rival bound for 40 shows 30. Before
    // the first start more than a whole period is left, and the clamp holds the share at 0.
    share = std::clamp(1.0 - left / static_cast<double>(_periodSeconds), 0.0, 1.0);
  }
  std::vector<Entry> entries;
  for (int i = 0; i < kRivals; ++i) {
    // The tournament and the rival's number alone make the seed, so the standings agree from
    // request to request and Settle ranks the player against the same rivals.
    const uint32_t seed = Mix(static_cast<uint32_t>(tournamentId) * 7919u + static_cast<uint32_t>(i));
    Entry rival;
    rival.id = "rival-" + std::to_string(i);
    // The suffix runs from 10 to 99. The full score below runs from 0 to 44 and is cut to a whole
    // number after the share is applied.
    rival.name = std::string(kRivalNames[seed % std::size(kRivalNames)]) + std::to_string(seed % 90 + 10);
    rival.score = static_cast<int>((seed >> 8) % 45 * share);
    entries.push_back(std::move(rival));
  }
  // The left join keeps the scores of players who have no row in `users` yet.
  Statement scores(_db,
                   "SELECT scores.id, COALESCE(users.name, ''), character, score FROM scores LEFT JOIN users "
                   "ON users.id = scores.id WHERE tournament = ?");
  scores.Bind(1, static_cast<int64_t>(tournamentId));
  while (scores.Step() == SQLITE_ROW) {
    Entry player{scores.Text(0), scores.Text(1), static_cast<uint8_t>(scores.Int(2)), static_cast<int>(scores.Int(3))};
    if (player.name.empty()) player.name = "Player";
    entries.push_back(std::move(player));
  }
  // Stable, so equal scores keep their order of entry: a player who ties with a rival is placed
  // after him.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.score > b.score; });

  TournamentPlayerData data;
  data.TournamentId = tournamentId;
  // The objectives take turns: with three of them, tournaments 1, 2, 3 and 4 get 0, 1, 2 and 0.
  // The max keeps a count of zero from dividing by zero.
  data.ObjectiveId = (tournamentId - 1) % std::max(1, _objectiveCount);
  data.FinishDateTime = FinishOf(tournamentId);
  data.LeagueThresholds.assign(kThresholds.begin(), kThresholds.end());
  // Each league best first: at most ten rows, or for the player beyond tenth place the top three and seven
  // around him; below the leagues, the player's own row and those after it.
  for (int league = 3; league >= 0; --league) {
    std::vector<const Entry*> rows;
    for (const Entry& entry : entries)
      if (LeagueOf(entry.score) == league) rows.push_back(&entry);
    int own = -1;
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i]->id == playerId) own = static_cast<int>(i);
    std::vector<int> shown;
    if (league == 0) {
      // With `own` at -1 the loop does not start, so this group is sent only to a player who is in
      // it. From index 5 of 30 rows it shows 5 to 14.
      for (int i = own; own >= 0 && i < static_cast<int>(rows.size()) && i < own + kPerLeague; ++i) shown.push_back(i);
    } else if (own < kPerLeague) {
      for (int i = 0; i < static_cast<int>(rows.size()) && i < kPerLeague; ++i) shown.push_back(i);
    } else {
      for (int i = 0; i < 3; ++i) shown.push_back(i);
      // At index 20 of 40 rows `last` is 23 and the rows are 17 to 23; at 12 of 15 it stops at 14
      // and they are 8 to 14, so there are seven either way. As `own` is at least 10, the block
      // starts at 4 or later and never repeats the top three.
      const int last = std::min(static_cast<int>(rows.size()) - 1, own + 3);
      for (int i = last - 6; i <= last; ++i) shown.push_back(i);
    }
    for (int i : shown) {
      const Entry& entry = *rows[static_cast<size_t>(i)];
      if (i == own) {
        // Counts through Results, where the leagues follow one another from the best down, unlike
        // the position, which starts again in each league.
        data.PlayerIndex = static_cast<int>(data.Results.size());
        data.PlayerPosition = i + 1;  // the place within the league
        data.PlayerReward = RewardAt(league, i + 1);
      }
      data.Results.push_back({entry.name, entry.character, static_cast<int16_t>(entry.score)});
    }
  }
  if (finished) {
    Statement settled(_db, "SELECT reward, boosted FROM settled WHERE tournament = ? AND id = ?");
    settled.Bind(1, static_cast<int64_t>(tournamentId)).Bind(2, playerId);
    if (settled.Step() == SQLITE_ROW) {
      // Shows what was really paid: a stored reward of 15 is reported as 30 once it has been
      // boosted.
      data.PlayerReward = static_cast<int>(settled.Int(0)) * (settled.Int(1) ? 2 : 1);
      data.HasBooster = settled.Int(1) != 0;
    }
  }
  return TournamentPlayerDataJson(data);
}

// Pays a finished tournament to a player once; a later call stops at the stored row. The standings
// are built before that row exists, so the reward comes from the player's place. A player without
// a place is settled too, with a reward of 0.
void LocalServer::Settle(int tournamentId, const std::string& playerId) {
  Statement known(_db, "SELECT 1 FROM settled WHERE tournament = ? AND id = ?");
  known.Bind(1, static_cast<int64_t>(tournamentId)).Bind(2, playerId);
  if (known.Step() == SQLITE_ROW) return;
  // Reads back the same JSON the client is sent, so the payout rests on the place and reward shown
  // there.
  const auto data = GetTournamentInfoResponseModel::FromJson(
      "{\"CurrentTournament\":" + TournamentJson(tournamentId, playerId, true) + "}");
  int reward = 0, place = -1, league = 0;
  if (data && data->CurrentTournament && data->CurrentTournament->PlayerIndex >= 0) {
    const TournamentPlayerData& record = *data->CurrentTournament;
    reward = record.PlayerReward;
    place = record.PlayerPosition;
    league = LeagueOf(record.Results[static_cast<size_t>(record.PlayerIndex)].Score);
  }
  // The payment and the `settled` row belong in one transaction: trophies added without the row
  // would be paid again on the next request.
  Exec("BEGIN");
  Statement settle(_db, "INSERT INTO settled(tournament, id, reward) VALUES(?, ?, ?)");
  settle.Bind(1, static_cast<int64_t>(tournamentId)).Bind(2, playerId).Bind(3, static_cast<int64_t>(reward));
  // The payment is an UPDATE, which would change nothing for a player without a row, so one with
  // default values is made first.
  Statement user(_db, "INSERT INTO users(id) VALUES(?) ON CONFLICT(id) DO NOTHING");
  user.Bind(1, playerId);
  int topPlace = -1, topLeague = 0;
  Statement top(_db, "SELECT top_place, top_league FROM users WHERE id = ?");
  top.Bind(1, playerId);
  const bool ok0 = user.Step() == SQLITE_DONE;
  if (top.Step() == SQLITE_ROW) {
    topPlace = static_cast<int>(top.Int(0));
    topLeague = static_cast<int>(top.Int(1));
  }
  // The best league, and the best place within it.
  if (league > 0 && (league > topLeague || (league == topLeague && (topPlace < 0 || place < topPlace)))) {
    topLeague = league;
    topPlace = place;
  }
  Statement pay(_db, "UPDATE users SET trophies = trophies + ?, top_place = ?, top_league = ? WHERE id = ?");
  pay.Bind(1, static_cast<int64_t>(reward)).Bind(2, static_cast<int64_t>(topPlace));
  pay.Bind(3, static_cast<int64_t>(topLeague)).Bind(4, playerId);
  const bool ok = ok0 && settle.Step() == SQLITE_DONE && pay.Step() == SQLITE_DONE;
  Exec(ok ? "COMMIT" : "ROLLBACK");
}

HttpResponse LocalServer::TournamentInfo(const std::string& body) {
  const auto request = GetTournamentInfoRequestModel::FromJson(body);
  // Any id that is present will do, also the signed-out "-1": such a caller sees the standings,
  // but nothing is settled and the total is 0.
  if (!request || !request->Id) return Answer(400, "");
  const std::string id = *request->Id;
  const int current = CurrentTournamentId();
  // Done before anything is read, so that the previous standings, the best result and the total
  // below include the payout.
  if (IsAccount(id)) Settle(current - 1, id);
  std::string json = "{\"CurrentTournament\":" + TournamentJson(current, id, false) +
                     ",\"PreviousTournament\":" + TournamentJson(current - 1, id, true) + ",\"LeagueRewards\":[";
  for (size_t league = 0; league < kRewards.size(); ++league) {
    json += league ? ",{" : "{";
    bool first = true;
    // The keys go out as the table has them, counted from 0 and quoted as JSON requires: the first
    // league begins {"0":20,"1":15.
    for (const auto& [place, trophies] : kRewards[league]) {
      json += fmt::format("{}\"{}\":{}", first ? "" : ",", place, trophies);
      first = false;
    }
    json += "}";
  }
  int topPlace = -1, topLeague = 0;
  Statement top(_db, "SELECT top_place, top_league FROM users WHERE id = ?");
  top.Bind(1, id);
  if (top.Step() == SQLITE_ROW) {
    topPlace = static_cast<int>(top.Int(0));
    topLeague = static_cast<int>(top.Int(1));
  }
  // The pair holds the place first and the league second; the doubled brace at the end prints a
  // single one.
  json += fmt::format("],\"TopResultData\":[{},{}],\"TotalTrophies\":{}}}", topPlace, topLeague,
                      IsAccount(id) ? Trophies(id) : 0);
  return Answer(200, json);
}

HttpResponse LocalServer::TournamentScore(const std::string& body) {
  const auto request = SetTournamentScoreRequestModel::FromJson(body);
  if (!request || !IsAccount(request->Id)) return Answer(400, "");
  // A score that arrives after its tournament has ended is not stored. The status is still 200,
  // and only the body tells.
  if (request->TournamentId != CurrentTournamentId()) return Answer(200, "closed");
  // Keeps the best score together with the character that made it: over a stored 12, a 9 changes
  // nothing and a 15 replaces both, while a tie keeps the earlier character. Both expressions see
  // the old score, so their order does not matter.
  Statement upsert(_db,
                   "INSERT INTO scores(tournament, id, character, score) VALUES(?, ?, ?, ?) ON "
                   "CONFLICT(tournament, id) DO UPDATE SET character = CASE WHEN excluded.score > score THEN "
                   "excluded.character ELSE character END, score = MAX(score, excluded.score)");
  upsert.Bind(1, static_cast<int64_t>(request->TournamentId)).Bind(2, *request->Id);
  upsert.Bind(3, static_cast<int64_t>(request->CharacterId))
      .Bind(4, static_cast<int64_t>(std::max<int16_t>(request->Score, 0)));
  if (upsert.Step() != SQLITE_DONE) return Answer(500, "");
  return Answer(200, "OK");
}

HttpResponse LocalServer::Booster(const std::string& body) {
  const auto request = DoubleRewardRequestModel::FromJson(body);
  if (!request || !IsAccount(request->PlayerId)) return Answer(400, "");
  const int previous = CurrentTournamentId() - 1;
  if (request->TournamentId != previous) return Answer(200, "null");  // not the finished tournament
  const std::string& id = *request->PlayerId;
  // Makes sure the payout that is to be doubled exists, also when the player has not asked for the
  // standings since the finish.
  Settle(previous, id);
  Exec("BEGIN");
  // Marks the payout only if it is not boosted yet. Settle has paid a reward of 15 once, and the
  // statement below adds the same 15 again. A repeated request changes no row, pays nothing and
  // still gets the standings.
  Statement boost(_db, "UPDATE settled SET boosted = 1 WHERE tournament = ? AND id = ? AND boosted = 0");
  boost.Bind(1, static_cast<int64_t>(previous)).Bind(2, id);
  bool ok = boost.Step() == SQLITE_DONE;
  // The count belongs to the latest completed write, so it is read before the payment runs.
  if (ok && sqlite3_changes(_db) == 1) {
    Statement pay(_db,
                  "UPDATE users SET trophies = trophies + (SELECT reward FROM settled WHERE tournament = ? AND "
                  "id = ?) WHERE id = ?");
    pay.Bind(1, static_cast<int64_t>(previous)).Bind(2, id).Bind(3, id);
    ok = pay.Step() == SQLITE_DONE;
  }
  Exec(ok ? "COMMIT" : "ROLLBACK");
  if (!ok) return Answer(500, "");
  return Answer(200, "{\"TournamentPlayerData\":" + TournamentJson(previous, id, true) + "}");
}

HttpResponse LocalServer::Charge(const std::string& body) {
  const auto request = ChargeTrophiesRequestModel::FromJson(body);
  // A negative count is refused because subtracting it would add trophies.
  if (!request || !IsAccount(request->Id) || request->TrophiesCount < 0) return Answer(400, "");
  // Only a covered charge is taken.
  Statement charge(_db, "UPDATE users SET trophies = trophies - ? WHERE id = ? AND trophies >= ?");
  charge.Bind(1, static_cast<int64_t>(request->TrophiesCount)).Bind(2, *request->Id);
  charge.Bind(3, static_cast<int64_t>(request->TrophiesCount));
  if (charge.Step() != SQLITE_DONE) return Answer(500, "");
  // No row changes when the balance is too small or the player is unknown: with 30 trophies a
  // charge of 50 answers false and the untouched 30.
  const bool taken = sqlite3_changes(_db) == 1;
  return Answer(200, ChargeTrophiesResponseModel{taken, Trophies(*request->Id)}.ToJson());
}

// Chooses which server the client talks to. With an address, requests go there and nothing is
// mounted; without one, a fresh server is built and mounted. It begins with Uninstall, so a second
// call replaces the first server.
void LocalServer::Install(const std::string& serverAddress) {
  Uninstall();
  if (!serverAddress.empty()) {
    Client::SetServerAddressOverride(serverAddress);
    return;
  }
  Client::SetServerAddressOverride("");
  DataFolder::Create();
  auto server = std::make_unique<LocalServer>();
  std::string error;
  // A failed open is only logged; the server is mounted all the same.
  if (!server->Open(DataFolder::Path() + "/server.db", &error)) Log::Error("{}", error);
  if (const Client* client = Client::Instance()) server->SetRoutes(*client, kAddress);
  server->SetObjectiveCount(TournamentSettngs::ObjectiveCount());
  server->SetLatestVersion(ConfiguredLatest().first, ConfiguredLatest().second);
  // Moving the unique_ptr leaves the server itself in place, so the handler's pointer stays valid
  // until Uninstall.
  LocalServer* raw = server.get();
  Installed() = std::move(server);
  HttpClient::Mount(kAddress, [raw](const HttpRequest& request) { return raw->Handle(request); });
}

void LocalServer::ConfigureLatestVersion(std::string version, std::string imageUrl) {
  ConfiguredLatest() = {std::move(version), std::move(imageUrl)};
}

void LocalServer::Uninstall() {
  // Unmounted first, because the handler holds a plain pointer to the server that the next line
  // destroys.
  HttpClient::Unmount(kAddress);
  Installed().reset();
}

// Null when nothing is installed, and also when Install was given a server address.
LocalServer* LocalServer::Current() { return Installed().get(); }

}  // namespace korvath
