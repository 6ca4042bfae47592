/*
 * Fills a fixed pool of rows from one slice of a tournament's results. Rows are created on first
 * need, then reused by later calls, which hide those without a result. The league chosen sets
 * where the slice starts and the lowest score it admits, and the player's own league may switch to
 * numbering around his place.
 */
#include "windows/tournaments/TournamentLeaderboard.h"

#include "core/ExtentionMethods.h"
#include "core/settings/GameSettings.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace korvath {

KORVATH_COMPONENT(TournamentLeaderboardRecord);
KORVATH_COMPONENT(TournamentLeaderboard);

void TournamentLeaderboard::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_container", _container);
  fields("_recordTemplate", _recordTemplate);
}

void TournamentLeaderboard::Display(const TournamentPlayerData& data, int leagueIndex) {
  const int playerLeague = ExtentionMethods::GetPlayerLeagueIndex(data);
  const int start = ExtentionMethods::GetLeagueResultsStarter(data, leagueIndex + 1);
  const int count = static_cast<int>(data.Results.size());
  // Leagues count from 1 in the thresholds, so tab 0 reads entry 1. With no such entry the limit
  // is 0.
  const int lowest = leagueIndex + 1 < static_cast<int>(data.LeagueThresholds.size())
                         ? data.LeagueThresholds[static_cast<size_t>(leagueIndex + 1)]
                         : 0;
  const bool ownLeague = leagueIndex + 1 == playerLeague;
  for (int r = 0; r < MaxLeagueResultsLength; ++r) {
    // A row keeps its own size in the board: the window may still be scaling in while it is made.
    if (static_cast<int>(_leaderboardRecords.size()) <= r)
      _leaderboardRecords.emplace_back(&Instantiate(*_recordTemplate, std::nullopt, _container.Get(), false));
    TournamentLeaderboardRecord& row = *_leaderboardRecords[static_cast<size_t>(r)];
    // Only the lower limit is tested here; keeping out results of higher leagues rests on the
    // start index.
    const bool shown = start + r < count && data.Results[static_cast<size_t>(start + r)].Score >= lowest;
    row.GetGameObject().SetActive(shown);
    if (!shown) continue;
    const TournamentPlayerResult& result = data.Results[static_cast<size_t>(start + r)];
    if (leagueIndex == -1) {
      row.SetDisplayedPosition("---");
      row.SetIsUserRecord(true);
    } else {
      // The rows past the top three follow the player's own place, which counts within his league.
      const bool plain = data.PlayerPosition <= MaxLeagueResultsLength || data.PlayerIndex < 0 || !ownLeague ||
                         r < FirstDisplayedPositionsCount;
      const int playerRow = data.PlayerIndex - start;
      // The offset makes the player's row show his real place: at place 25 in row 6, row r shows r
      // + 19, so row 3 reads 22 and row 6 reads 25.
      row.SetPosition(plain ? r + 1 : r + data.PlayerPosition - playerRow);
      // Compares the number just set, so the position must be assigned first.
      row.SetIsUserRecord(ownLeague && row.Position() == data.PlayerPosition);
    }
    row.SetIcon(GameSettings::GetCharacterIconByIndex(result.CharacterId));
    row.SetScore(result.Score);
    row.SetNickname(result.Username);
  }
}

}  // namespace korvath
