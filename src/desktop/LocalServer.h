#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/net/HttpClient.h"
#include "platform/time/DateTime.h"

struct sqlite3;

namespace korvath {

class Client;

/// The game server in the process, for a desktop without a server address: every route of the game-server
/// client, answered from its own SQLite database (`server.db` in the data folder). Account ids are keys, never
/// paths. It keeps each account's cloud copy opaquely and runs tournaments of fixed periods, counted from a fixed
/// start, against computer players whose scores grow through the period; the best score of a player counts.
///
/// Answers: a request it cannot read is HTTP 400; a cloud copy that cannot be read or written is HTTP 500 (an
/// empty answer would be taken for a new account).
class LocalServer {
 public:
  /// Where the client's authored address points; mounted by `Install`.
  static constexpr const char* kAddress = "http://game-server.local/";

  LocalServer() = default;
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  bool Open(const std::string& path, std::string* error = nullptr);
  /// Serves the routes of `client` below `base` (read once, so that answering never touches the client).
  void SetRoutes(const Client& client, std::string base);
  void Close();

  /// Answers one request whose path (after the base address) names a route.
  HttpResponse Handle(const HttpRequest& request);

  /// Seconds of one tournament; the default is three days.
  void SetTournamentSeconds(int64_t seconds) { _periodSeconds = seconds; }
  /// The newest version the version check names, with the address of its preview picture; empty: none newer.
  void SetLatestVersion(std::string version, std::string imageUrl = "") {
    _latestVersion = std::move(version);
    _latestImageUrl = std::move(imageUrl);
  }
  /// The same for the servers `Install` makes from now on (tools that start the game).
  static void ConfigureLatestVersion(std::string version, std::string imageUrl);
  /// How many tournament objectives the game knows; tournaments take them in turn.
  void SetObjectiveCount(int count) { _objectiveCount = count; }
  /// The clock of the periods and the rivals (the device's by default).
  DateTime Now() const;
  void SetClock(std::function<DateTime()> clock) { _clock = std::move(clock); }

  /// Opens the data folder's database and mounts it on `kAddress`; with a server address set, the client goes
  /// there instead and nothing is mounted.
  static void Install(const std::string& serverAddress);
  static void Uninstall();
  static LocalServer* Current();

 private:
  HttpResponse Route(const std::string& operation, const std::string& body, bool isPost);
  HttpResponse Progress(const std::string& body, bool save);
  HttpResponse TournamentInfo(const std::string& body);
  HttpResponse TournamentScore(const std::string& body);
  HttpResponse Booster(const std::string& body);
  HttpResponse Charge(const std::string& body);
  HttpResponse Username(const std::string& body);
  HttpResponse Version(const std::string& body);

  int CurrentTournamentId() const;
  DateTime FinishOf(int tournamentId) const;
  std::string TournamentJson(int tournamentId, const std::string& playerId, bool finished);
  /// Pays the finished tournament's reward once; the reward (0 without one) and whether it was boosted.
  void Settle(int tournamentId, const std::string& playerId);
  int Trophies(const std::string& playerId);

  bool Exec(const char* sql);

  sqlite3* _db = nullptr;
  int64_t _periodSeconds = 3 * 86400;
  std::string _latestVersion;
  std::string _latestImageUrl;
  int _objectiveCount = 1;
  std::string _base;
  std::map<std::string, std::string> _routes;  // route text to the operation it names
  std::function<DateTime()> _clock;
};

}  // namespace korvath
