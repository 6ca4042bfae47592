/*
 * Answers from the one loaded table of tournament settings. While there is no table the answers
 * keep tournaments shut: price 0, locked, no objectives.
 */
#include "progression/tournaments/TournamentSettngs.h"

#include "core/settings/GameSettings.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/support/Log.h"

namespace korvath {

KORVATH_TABLE(TournamentSettngs);

void TournamentSettngs::Describe(Fields& fields) {
  fields("_boosterPrice", _boosterPrice).AtLeast(0);
  fields("_unlockRound", _unlockRound).AtLeast(0);
  fields("_tournamentObjectives", _tournamentObjectives).NotEmpty();
}

int TournamentSettngs::BoosterPrice() {
  const TournamentSettngs* self = Instance();
  return self ? self->_boosterPrice : 0;
}

bool TournamentSettngs::AreTournamentsUnlocked() {
  const TournamentSettngs* self = Instance();
  // The bound is included: with the default of 3, tournaments are locked at 2 sessions and open at
  // 3.
  return self && GameSettings::GameSessionsAmount() >= self->_unlockRound;
}

int TournamentSettngs::ObjectiveCount() {
  const TournamentSettngs* self = Instance();
  return self ? static_cast<int>(self->_tournamentObjectives.size()) : 0;
}

// The pointer reaches into the table's own list, so callers must neither free it nor keep it
// beyond the table. With 4 objectives, ids 0 to 3 are found, while -1 and 4 give null.
const ObjectiveData* TournamentSettngs::GetObjectiveData(int objectiveId) {
  const TournamentSettngs* self = Instance();
  if (!self) return nullptr;
  const int count = static_cast<int>(self->_tournamentObjectives.size());
  if (objectiveId < 0 || objectiveId >= count) {
    Log::Error("ObjectiveId {0} is out boundaries [0-{1}]", objectiveId, count);
    return nullptr;
  }
  return &self->_tournamentObjectives[static_cast<size_t>(objectiveId)];
}

}  // namespace korvath
