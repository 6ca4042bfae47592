#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SingletonResourcesAsset.h"
#include "level/WorldName.h"
#include "online/server/ServerModels.h"
#include "platform/scene/Event.h"

namespace korvath {

class GameProgress;

/// The one gateway to the game server (content/tables/Client.xml): each operation is one HTTP exchange of a
/// JSON body, POSTed to server address + processor path + route (a GET without a body for the reroute check),
/// whose answer reaches the caller's callback on a later frame. No exchange is retried, but the user-name report
/// and the reroute check, which ask every 5 s until the server answers with a non-empty body.
///
/// The player's identity is the social account id (none, for tournament information, is "-1"). A failed
/// exchange writes one error line naming the full address. Answers that do not read as their model count as no
/// answer.
class Client final : public SingletonResourcesAsset<Client> {
 public:
  template <class T>
  using Callback = std::function<void(std::optional<T>)>;

  Client() = default;
  void Describe(Fields& fields) override;

  /// The rerouted base address when there is one, else the authored one (or the one the host set).
  std::string ServerAddress() const;
  /// Replaces the authored base address for this process (a server address set by the player); empty undoes it.
  static void SetServerAddressOverride(std::string address);

  Event<std::optional<GetFacebookFriendsHighscoresResponseModel>> ReceivedHighscores;
  Event<std::optional<SetHighscoreResponseModel>> ReceivedSetHighscoreResponse;

  void RequestHighscores(const std::string& facebookId, int highscore, std::vector<std::string> friendsIds,
                         WorldName worldName);
  void SetHighscore(const std::string& facebookId, int highscore, WorldName worldName);
  void LoadGameProgress(const std::optional<std::string>& id, Callback<GetGameProgressResponseModel> callback);
  void SaveGameProgress(const std::optional<std::string>& id, const GameProgress& gameProgress,
                        Callback<SetGameProgressResponseModel> callback);
  void SetUsername(const std::optional<std::string>& id, const std::optional<std::string>& username);
  void CheckVersion(const std::string& gameVersion, Callback<CheckVersionResponseModel> callback);
  void CheckRoute(std::function<void(bool)> callback);
  void GetTournamentsInformation(bool full, Callback<GetTournamentInfoResponseModel> callback);
  void SetTournamentScore(int tournamentId, uint8_t characterId, int16_t score, std::function<void(bool)> callback);
  void DoubleReward(int tournamentId, Callback<DoubleRewardResponseModel> callback);
  /// On an answer the stored trophies take the server's balance first; no value after a failed exchange.
  void ChargeTrophies(int trophiesCount, std::function<void(std::optional<bool>)> callback);

 private:
  using Reply = std::function<void(const std::optional<std::string>&)>;
  /// One exchange: POST of `body`, or a GET without one; `reply` gets the body text, or none after a failure.
  void RunRequest(const std::string& route, std::optional<std::string> body, Reply reply);
  static bool SignedIn(const char* failure);

  std::string _serverAddress;
  std::string _highscoresRequestProcessor, _getHighscores, _setHighscore;
  std::string _progressSavingRequestProcessor, _getGameProgress, _setGameProgress;
  std::string _trackingRequestProcessor, _setUsername, _checkVersion, _getReroute;
  std::string _tournamentsProcessor, _getTournamentsInfo, _setTournamentScore, _activateBooster, _chargeTrophies;
  std::string _reroutedServerAddress;  // not authored: from the reroute check
  static inline std::string _addressOverride;

 public:
  // The routes, for the local server.
  std::string GetProgressRoute() const { return _progressSavingRequestProcessor + _getGameProgress; }
  std::string SetProgressRoute() const { return _progressSavingRequestProcessor + _setGameProgress; }
  std::string SetUsernameRoute() const { return _trackingRequestProcessor + _setUsername; }
  std::string CheckVersionRoute() const { return _trackingRequestProcessor + _checkVersion; }
  std::string RerouteRoute() const { return _trackingRequestProcessor + _getReroute; }
  std::string TournamentsInfoRoute() const { return _tournamentsProcessor + _getTournamentsInfo; }
  std::string TournamentScoreRoute() const { return _tournamentsProcessor + _setTournamentScore; }
  std::string BoosterRoute() const { return _tournamentsProcessor + _activateBooster; }
  std::string ChargeTrophiesRoute() const { return _tournamentsProcessor + _chargeTrophies; }
  std::string HighscoresRoute() const { return _highscoresRequestProcessor + _getHighscores; }
  std::string SetHighscoreRoute() const { return _highscoresRequestProcessor + _setHighscore; }
  /// The authored base address (or the host's override), whatever a reroute said.
  std::string AuthoredAddress() const { return _addressOverride.empty() ? _serverAddress : _addressOverride; }
};

}  // namespace korvath
