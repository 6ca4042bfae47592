#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>

#include "core/SecureInt32.h"
#include "core/data/GameData.h"
#include "online/server/TournamentPlayerData.h"

namespace korvath {

/// What the device knows of the tournaments: the player's data of the current and the previous tournament as the
/// server last sent them (stored field by field), the best place and league, the league reward tables, and the
/// local score waiting to be uploaded. Nothing is cached.
class GameData::Tournaments {
 public:
  /// Rebuilt from the store on every read; none when nothing valid is stored. Setting none clears the record.
  static std::optional<TournamentPlayerData> Current();
  static void SetCurrent(const std::optional<TournamentPlayerData>& data);
  static std::optional<TournamentPlayerData> Previous();
  static void SetPrevious(const std::optional<TournamentPlayerData>& data);

  static int TopPlace();
  static void SetTopPlace(int value);
  static int TopLeague();
  static void SetTopLeague(int value);

  /// Per league (0 to 2), the trophies for each finishing place.
  static std::array<std::map<int, int>, 3> LeagueRewards();
  static void SetLeagueRewards(std::span<const std::map<int, int>> rewards);

  static bool HasNewData();
  static void SetHasNewData(bool value);
  static SecureInt32 LocalScore();
  static void SetLocalScore(SecureInt32 value);
  static uint8_t CharacterId();
  static void SetCharacterId(uint8_t value);

  /// Whether both the previous and the next tournament are stored; no next one ever is.
  static bool HasFullTournamentsData();

 private:
  static std::optional<TournamentPlayerData> GetTournamentPlayerData(const std::string& key);
  static void SetTournamentPlayerData(const std::string& key, const std::optional<TournamentPlayerData>& data,
                                      bool applyTimeOffset);
};

}  // namespace korvath
