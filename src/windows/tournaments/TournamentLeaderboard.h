#pragma once
#include <vector>

#include "online/server/TournamentPlayerData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "windows/LeaderboardRecord.h"

namespace korvath {

class Transform;

/// A row of the tournament leaderboard.
class TournamentLeaderboardRecord final : public LeaderboardRecord {};

/// The results of one league of a tournament, ten rows at most: places 1 to 3 always, and for a player beyond
/// the tenth place of his own league the places around his. His own row is highlighted. The no-league view starts
/// at the player's own result and numbers nothing.
class TournamentLeaderboard final : public Component {
 public:
  static constexpr int FirstDisplayedPositionsCount = 3;
  static constexpr int MaxLeagueResultsLength = 10;

  /// `leagueIndex`: 0 to 2 for leagues 1 to 3, -1 for the no-league view.
  void Display(const TournamentPlayerData& data, int leagueIndex);
  const std::vector<Ref<TournamentLeaderboardRecord>>& Records() const { return _leaderboardRecords; }

  void Describe(Fields& fields) override;

 private:
  Ref<Transform> _container;
  Ref<TournamentLeaderboardRecord> _recordTemplate;
  std::vector<Ref<TournamentLeaderboardRecord>> _leaderboardRecords;
};

}  // namespace korvath
