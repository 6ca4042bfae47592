#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "online/server/ServerModels.h"
#include "online/social/SocialNetworkType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routines.h"

namespace korvath {

class IObjectiveHandler;

/// Follows the game server's tournaments on the device. The player takes part by playing: each achievement of the
/// current tournament's objective adds one to the stored local score, which goes to the server at most once per
/// `_updatePeriod` seconds while there is something new. A tournament past its finish time (on the trusted
/// clock) is dropped and the next one asked for; the server's answers replace the stored current and previous
/// tournaments, reward tables, best place and league, and the trophy balance. `DataUpdated` tells the pages.
class TournamentManager final : public Component {
 public:
  static constexpr float FullDataResendPeriod = 5;

  TournamentManager();
  ~TournamentManager() override;

  /// The stored tournament data changed.
  static inline Event<> DataUpdated;

  bool HasNewData() const { return _hasNewData; }
  void SetHasNewData(bool value);

  void TryToUpdateCurrentTournamentData(bool isFull);
  /// Buys the booster of the stored previous tournament; false, with nothing stored, when there is none any more,
  /// when the exchange fails or when the answer carries no tournament.
  void TryToDoubleReward(std::function<void(bool)> callback);
  void ClearTournamentsData();

  void OnTournamentsInformationReceived(const std::optional<GetTournamentInfoResponseModel>& answer);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SocialNetworksManagerOnAuthenticated(SocialNetworkType type);
  void RebuildObjectiveHandler(bool clearLocalData);
  void DropObjectiveHandler();
  void ObjectiveHandlerOnObjectiveAchieved();
  void AskAgainLater();
  void CheckRouteAndUpdate();

  float _updatePeriod = 30;
  float _remainingTime = 0;
  std::unique_ptr<IObjectiveHandler> _objectiveHandler;
  std::optional<TournamentPlayerData> _currentTournamentData;
  bool _hasNewData = false;
  RoutineHandle _dataRequestPointer;
};

}  // namespace korvath
