#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/server/TournamentPlayerData.h"

namespace korvath {

/// The records of the game server's API. Requests write themselves as the compact JSON body (`ToJson`, members
/// in declaration order); answers are read strictly (`FromJson`): a body that is not the model's object, has a
/// member the model lacks or a value of the wrong kind or range gives none. The literal null gives none too.

struct GetFacebookFriendsHighscoresRequestModel {
  std::optional<std::string> Id;
  int Highscore = 0;
  std::optional<std::vector<std::string>> FriendsIds;
  std::optional<std::string> WorldName;
  std::string ToJson() const;
};
struct HighscoreTableRecord {
  std::optional<std::string> Id;
  int Highscore = 0;
};
struct GetFacebookFriendsHighscoresResponseModel {
  std::optional<std::vector<HighscoreTableRecord>> FriendsHighscores;
  int PlayerPosition = 0;
  int PlayerHighscore = 0;
  std::optional<std::string> WorldName;
  static std::optional<GetFacebookFriendsHighscoresResponseModel> FromJson(std::string_view text);
};
struct SetHighscoreRequestModel {
  std::optional<std::string> Id;
  int Highscore = 0;
  std::optional<std::string> WorldName;
  std::string ToJson() const;
};
struct SetHighscoreResponseModel {
  int SetValue = 0;
  std::optional<std::string> WorldName;
  static std::optional<SetHighscoreResponseModel> FromJson(std::string_view text);
};

struct GetGameProgressRequestModel {
  std::optional<std::string> Id;
  std::string ToJson() const;
  static std::optional<GetGameProgressRequestModel> FromJson(std::string_view text);
};
struct GetGameProgressResponseModel {
  bool IsSucceeded = false;
  std::optional<std::vector<uint8_t>> GameProgress;
  std::string ToJson() const;
  static std::optional<GetGameProgressResponseModel> FromJson(std::string_view text);
};
struct SetGameProgressRequestModel {
  std::optional<std::string> Id;
  std::optional<std::vector<uint8_t>> GameProgress;
  std::string ToJson() const;
  static std::optional<SetGameProgressRequestModel> FromJson(std::string_view text);
};
struct SetGameProgressResponseModel {
  bool IsSucceeded = false;
  std::string ToJson() const;
  static std::optional<SetGameProgressResponseModel> FromJson(std::string_view text);
};

struct CheckVersionRequestModel {
  std::optional<std::string> StoreName = std::string("GooglePlay");
  std::optional<std::string> GameVersion;
  std::string ToJson() const;
  static std::optional<CheckVersionRequestModel> FromJson(std::string_view text);
};
struct CheckVersionResponseModel {
  std::optional<std::string> ImageURL;
  std::string ToJson() const;
  static std::optional<CheckVersionResponseModel> FromJson(std::string_view text);
};
struct SetUsernameRequestModel {
  std::optional<std::string> Id;
  std::optional<std::string> Username;
  std::string ToJson() const;
  static std::optional<SetUsernameRequestModel> FromJson(std::string_view text);
};

struct GetTournamentInfoRequestModel {
  std::optional<std::string> Id;
  bool Full = false;
  std::string ToJson() const;
  static std::optional<GetTournamentInfoRequestModel> FromJson(std::string_view text);
};
/// A tournament record must carry its results (no null row) and four league thresholds, and `TopResultData`,
/// when present, at least two elements; anything less reads as no answer.
struct GetTournamentInfoResponseModel {
  std::optional<TournamentPlayerData> CurrentTournament;
  std::optional<TournamentPlayerData> PreviousTournament;
  std::optional<std::vector<std::map<int, int>>> LeagueRewards;
  std::optional<std::vector<int>> TopResultData;
  int TotalTrophies = 0;
  std::string ToJson() const;
  static std::optional<GetTournamentInfoResponseModel> FromJson(std::string_view text);
};
struct SetTournamentScoreRequestModel {
  std::optional<std::string> Id;
  int TournamentId = 0;
  uint8_t CharacterId = 0;
  int16_t Score = 0;
  std::string ToJson() const;
  static std::optional<SetTournamentScoreRequestModel> FromJson(std::string_view text);
};
struct DoubleRewardRequestModel {
  int TournamentId = 0;
  std::optional<std::string> PlayerId;
  std::string ToJson() const;
  static std::optional<DoubleRewardRequestModel> FromJson(std::string_view text);
};
struct DoubleRewardResponseModel {
  std::optional<korvath::TournamentPlayerData> TournamentPlayerData;
  std::string ToJson() const;
  static std::optional<DoubleRewardResponseModel> FromJson(std::string_view text);
};
struct ChargeTrophiesRequestModel {
  std::optional<std::string> Id;
  int TrophiesCount = 0;
  std::string ToJson() const;
  static std::optional<ChargeTrophiesRequestModel> FromJson(std::string_view text);
};
struct ChargeTrophiesResponseModel {
  bool Result = false;
  int TotalTrophiesCount = 0;
  std::string ToJson() const;
  static std::optional<ChargeTrophiesResponseModel> FromJson(std::string_view text);
};

/// The JSON object of one tournament record, as the server writes it.
std::string TournamentPlayerDataJson(const TournamentPlayerData& data);

}  // namespace korvath
