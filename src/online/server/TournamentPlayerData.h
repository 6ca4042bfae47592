#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace korvath {

/// One participant's result in a tournament, as the game server sends it.
struct TournamentPlayerResult {
  std::string Username;
  uint8_t CharacterId = 0;  // the helmet's serialisation index
  int16_t Score = 0;
};

/// One player's view of one tournament, as the game server sends it.
struct TournamentPlayerData {
  int TournamentId = 0;
  int ObjectiveId = 0;
  DateTime FinishDateTime;
  /// Entry k, for k from 1 to 3, is the lowest score of league k.
  std::vector<int> LeagueThresholds;
  /// Best score first.
  std::vector<TournamentPlayerResult> Results;
  /// The player's entry in `Results`; negative when the player has none.
  int PlayerIndex = -1;
  int PlayerPosition = 0;
  int PlayerReward = 0;
  bool HasBooster = false;
};

}  // namespace korvath
