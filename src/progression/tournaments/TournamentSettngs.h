#pragma once
#include <vector>

#include "core/SingletonResourcesAsset.h"
#include "progression/objectives/ObjectiveData.h"

namespace korvath {

/// The tournaments' designer data (content/tables/TournamentSettngs.xml): the objectives the server's tournaments
/// name by their place in the list, the booster's price in crowns and the rounds played before tournaments open.
class TournamentSettngs final : public SingletonResourcesAsset<TournamentSettngs> {
 public:
  static int BoosterPrice();
  static bool AreTournamentsUnlocked();
  /// The listed objective; null, with an error line, outside the list.
  static const ObjectiveData* GetObjectiveData(int objectiveId);
  static int ObjectiveCount();

  void Describe(Fields& fields) override;

 private:
  int _boosterPrice = 10;
  int _unlockRound = 3;
  std::vector<ObjectiveData> _tournamentObjectives;
};

}  // namespace korvath
