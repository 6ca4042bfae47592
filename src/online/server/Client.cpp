/*
 * Builds each server operation as a request model turned to JSON, sends it through RunRequest and
 * reads the reply back into a response model. Highscore answers go out through events, the others
 * through the callback given by the caller. A transport failure and an unreadable body both arrive
 * as an empty optional where a model is expected. The base address is chosen anew for each
 * request, so a reroute found by CheckRoute affects the requests started after it.
 */
#include "online/server/Client.h"

#include "core/CoroutinesHolder.h"
#include "core/data/GameDataResources.h"
#include "online/social/SocialNetworksManager.h"
#include "online/sync/GameProgress.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/net/HttpClient.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_TABLE(Client);

namespace {

// Reads a reply into its model; none for no reply or one that does not read.
template <class T>
std::optional<T> Parse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return T::FromJson(*text);
}

// Unlike SignedIn, this logs nothing: having no account is an acceptable case for its caller.
std::optional<std::string> SignedInId() {
  if (!SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames)) return std::nullopt;
  return SocialNetworksManager::AccountId();
}

}  // namespace

// Each route is a processor path joined directly to an operation name, with no separator added, so
// any slash must be in the authored texts. Only the server address is required to be non-empty.
void Client::Describe(Fields& fields) {
  fields("_serverAddress", _serverAddress).NotEmpty();
  fields("_highscoresRequestProcessor", _highscoresRequestProcessor);
  fields("_getHighscores", _getHighscores);
  fields("_setHighscore", _setHighscore);
  fields("_progressSavingRequestProcessor", _progressSavingRequestProcessor);
  fields("_getGameProgress", _getGameProgress);
  fields("_setGameProgress", _setGameProgress);
  fields("_trackingRequestProcessor", _trackingRequestProcessor);
  fields("_setUsername", _setUsername);
  fields("_checkVersion", _checkVersion);
  fields("_getReroute", _getReroute);
  fields("_tournamentsProcessor", _tournamentsProcessor);
  fields("_getTournamentsInfo", _getTournamentsInfo);
  fields("_setTournamentScore", _setTournamentScore);
  fields("_activateBooster", _activateBooster);
  fields("_chargeTrophies", _chargeTrophies);
}

std::string Client::ServerAddress() const {
  return _reroutedServerAddress.empty() ? AuthoredAddress() : _reroutedServerAddress;
}

// An active reroute still wins over this override, because ServerAddress looks at the rerouted
// address first.
void Client::SetServerAddressOverride(std::string address) { _addressOverride = std::move(address); }

void Client::RunRequest(const std::string& route, std::optional<std::string> body, Reply reply) {
  HttpRequest request;
  request.url = ServerAddress() + route;
  // The presence of a body picks the method, not its length: an empty string is still POSTed, and
  // only a missing body makes a GET.
  if (body) {
    request.method = HttpRequest::Method::Post;
    request.body = std::move(*body);
    request.headers.emplace_back("Content-Type", "application/json");
  }
  // The address is copied before the request is moved away, because the error line in the reply
  // needs it later.
  const std::string url = request.url;
  HttpClient::Send(std::move(request), [url, reply = std::move(reply)](const HttpResponse& response) {
    if (!response.Succeeded()) {
      Log::Error("WWW Error: '{0}' on the route '{1}'\nDetailed text: '{2}'", response.error, url, response.body);
      // The caller is told about the failure too; without this call a repeating routine would
      // never schedule its next attempt.
      if (reply) reply(std::nullopt);
      return;
    }
    if (reply) reply(response.body);
  });
}

bool Client::SignedIn(const char* failure) {
  if (SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames)) return true;
  Log::Error("{}", failure);
  return false;
}

void Client::RequestHighscores(const std::string& facebookId, int highscore, std::vector<std::string> friendsIds,
                               WorldName worldName) {
  GetFacebookFriendsHighscoresRequestModel model{facebookId, highscore, std::move(friendsIds),
                                                 std::string(EnumText(worldName))};
  // The event fires after a failure as well, with no value, so listeners have to handle an empty
  // answer.
  RunRequest(HighscoresRoute(), model.ToJson(), [this](const std::optional<std::string>& text) {
    ReceivedHighscores.Invoke(Parse<GetFacebookFriendsHighscoresResponseModel>(text));
  });
}

void Client::SetHighscore(const std::string& facebookId, int highscore, WorldName worldName) {
  SetHighscoreRequestModel model{facebookId, highscore, std::string(EnumText(worldName))};
  RunRequest(SetHighscoreRoute(), model.ToJson(), [this](const std::optional<std::string>& text) {
    ReceivedSetHighscoreResponse.Invoke(Parse<SetHighscoreResponseModel>(text));
  });
}

void Client::LoadGameProgress(const std::optional<std::string>& id, Callback<GetGameProgressResponseModel> callback) {
  RunRequest(GetProgressRoute(), GetGameProgressRequestModel{id}.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               if (callback) callback(Parse<GetGameProgressResponseModel>(text));
             });
}

void Client::SaveGameProgress(const std::optional<std::string>& id, const GameProgress& gameProgress,
                              Callback<SetGameProgressResponseModel> callback) {
  // The progress is turned into bytes before the request is sent, so changes made while the
  // exchange is running are not part of this save.
  SetGameProgressRequestModel model{id, gameProgress.ToByteArray()};
  RunRequest(SetProgressRoute(), model.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               if (callback) callback(Parse<SetGameProgressResponseModel>(text));
             });
}

// The JSON body is built once, so every attempt reports the same name even if it changes
// meanwhile. Each call starts a routine of its own and does not stop an earlier one.
void Client::SetUsername(const std::optional<std::string>& id, const std::optional<std::string>& username) {
  // Every 5 s (the first after 5 s) until the server answers with a body.
  struct Repeat {
    std::string body;
    std::function<void()> send;
  };
  auto repeat = std::make_shared<Repeat>();
  repeat->body = SetUsernameRequestModel{id, username}.ToJson();
  // The stored function holds only a weak pointer to its owner. A shared one would form a cycle,
  // Repeat owning send and send owning Repeat, and the object would never be freed. The pending
  // reply or timer holds the shared pointer instead.
  std::weak_ptr<Repeat> weak = repeat;
  repeat->send = [this, weak] {
    auto self = weak.lock();
    if (!self) return;
    RunRequest(SetUsernameRoute(), self->body, [self](const std::optional<std::string>& text) {
      // A failed exchange and an empty body are treated alike: both fall through to the timer
      // below and are asked again.
      if (text && !text->empty()) {
        self->send = nullptr;  // done: the routine's last hold on itself goes
        return;
      }
      CoroutinesHolder::Instance().AfterSeconds(5, [self] {
        if (self->send) self->send();
      });
    });
  };
  CoroutinesHolder::Instance().AfterSeconds(5, [repeat] {
    if (repeat->send) repeat->send();
  });
}

void Client::CheckVersion(const std::string& gameVersion, Callback<CheckVersionResponseModel> callback) {
  CheckVersionRequestModel model;
  model.GameVersion = gameVersion;
  RunRequest(CheckVersionRoute(), model.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               if (callback) callback(Parse<CheckVersionResponseModel>(text));
             });
}

void Client::CheckRoute(std::function<void(bool)> callback) {
  // The check itself must go to the authored address or its override, and other requests go there
  // too until an answer sets a new one.
  _reroutedServerAddress.clear();
  // One GET, then 5 s, and again until an answer with a body arrives. The pending step holds the routine.
  struct Repeat {
    std::function<void(bool)> callback;
    std::function<void()> send;
  };
  auto repeat = std::make_shared<Repeat>();
  repeat->callback = std::move(callback);
  std::weak_ptr<Repeat> weak = repeat;
  // As in SetUsername, the weak pointer avoids an ownership cycle; the reply and the timer carry
  // the shared one from step to step.
  repeat->send = [this, weak] {
    auto self = weak.lock();
    if (!self) return;
    RunRequest(RerouteRoute(), std::nullopt, [this, self](const std::optional<std::string>& text) {
      if (!text || text->empty()) {
        CoroutinesHolder::Instance().AfterSeconds(5, [self] {
          if (self->send) self->send();
        });
        return;
      }
      // A new base address is taken only as http or https.
      const bool taken = text->starts_with("http://") || text->starts_with("https://");
      // Set before the callback runs, so requests started from the callback already use the new
      // address. The text is kept exactly as received, and routes are appended straight to it.
      if (taken) _reroutedServerAddress = *text;
      self->send = nullptr;
      if (self->callback) self->callback(taken);
    });
  };
  // The first attempt goes out at once, and the local shared pointer keeps the routine alive until
  // the request holds its own.
  repeat->send();
}

void Client::GetTournamentsInformation(bool full, Callback<GetTournamentInfoResponseModel> callback) {
  // Tournament information can be asked for without an account, so this sends the placeholder id
  // where the other tournament calls stop.
  GetTournamentInfoRequestModel model{SignedInId().value_or("-1"), full};
  RunRequest(TournamentsInfoRoute(), model.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               if (callback) callback(Parse<GetTournamentInfoResponseModel>(text));
             });
}

void Client::SetTournamentScore(int tournamentId, uint8_t characterId, int16_t score,
                                std::function<void(bool)> callback) {
  // Without an account the callback runs inside this call, not on a later frame, so the caller
  // must be ready for it before calling.
  if (!SignedIn("Failed to send tournament score: not logged in!")) {
    if (callback) callback(false);
    return;
  }
  SetTournamentScoreRequestModel model{SocialNetworksManager::AccountId(), tournamentId, characterId, score};
  RunRequest(TournamentScoreRoute(), model.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               // True means only that the exchange succeeded; the content of the answer is not
               // read.
               if (callback) callback(text.has_value());
             });
}

// The callback gets no value both when nobody is signed in and when the exchange fails or cannot
// be read, so the caller cannot tell these apart.
void Client::DoubleReward(int tournamentId, Callback<DoubleRewardResponseModel> callback) {
  if (!SignedIn("Failed to activate booster: not logged in!")) {
    if (callback) callback(std::nullopt);
    return;
  }
  DoubleRewardRequestModel model{tournamentId, SocialNetworksManager::AccountId()};
  RunRequest(BoosterRoute(), model.ToJson(), [callback = std::move(callback)](const std::optional<std::string>& text) {
    if (callback) callback(Parse<DoubleRewardResponseModel>(text));
  });
}

// Three outcomes reach the callback: false at once without an account, no value when the answer is
// missing or unreadable, and otherwise the server's own result.
void Client::ChargeTrophies(int trophiesCount, std::function<void(std::optional<bool>)> callback) {
  if (!SignedIn("Failed to charge trophies: not logged in!")) {
    if (callback) callback(false);
    return;
  }
  ChargeTrophiesRequestModel model{SocialNetworksManager::AccountId(), trophiesCount};
  RunRequest(ChargeTrophiesRoute(), model.ToJson(),
             [callback = std::move(callback)](const std::optional<std::string>& text) {
               const auto answer = Parse<ChargeTrophiesResponseModel>(text);
               if (!answer) {
                 if (callback) callback(std::nullopt);
                 return;
               }
               // The server's total replaces the stored one whatever Result says, and
               // trophiesCount is never subtracted here, so a charge cannot be counted twice. It
               // comes before the callback, which can then read the new balance.
               GameData::Resources::Trophies().SetValue(answer->TotalTrophiesCount);
               if (callback) callback(answer->Result);
             });
}

}  // namespace korvath
