/*
 * Looks up a world's board id in the authored Android list and logs the score with it.
 */
#include "online/social/NativeLeaderboards.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_COMPONENT(NativeLeaderboards);

void NativeLeaderboards::WorldNameString::Describe(Fields& fields) {
  fields("WorldName", WorldName);
  fields("Id", Id).NotEmpty();
}

void NativeLeaderboards::Describe(Fields& fields) {
  fields("_iOSLeaderboardIds", _iOSLeaderboardIds);
  fields("_androidLeaderboardIds", _androidLeaderboardIds);
}

// The list is searched in authored order, so the first of two entries for one world wins. A world
// with no entry gives an empty id, and `ReportScore` then logs the score with "" as its board.
std::string NativeLeaderboards::GetLeaderboardId(korvath::WorldName worldName) const {
  for (const WorldNameString& entry : _androidLeaderboardIds)
    if (entry.WorldName == worldName) return entry.Id;
  return {};
}

void NativeLeaderboards::ReportScore(int points, korvath::WorldName worldName) const {
  // The desktop has no platform board to send to; the lookup is all there is.
  Log::Info("Score {} for leaderboard \"{}\"", points, GetLeaderboardId(worldName));
}

}  // namespace korvath
