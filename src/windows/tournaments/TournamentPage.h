#pragma once
#include <optional>
#include <vector>

#include "online/server/TournamentPlayerData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace korvath {

class GameObject;
class Label;
class ObjectiveData;
class TextLocalizator;
class TimeoutLabel;
class ToggleComponent;
class ToggleGroupComponent;
class TournamentLeaderboard;

/// The page of the current or of the previous tournament, whichever of the window's two tabs is on: its task,
/// the time left, the three league tabs with their thresholds and the league's leaderboard (signed in only).
/// It opens on the player's own league.
class TournamentPage final : public Component {
 public:
  /// A league tab opened, or the page refreshed its leaderboard.
  Event<> LeagueSwitched;

  /// The open league tab: 0 to 2, or -1 for the no-league view.
  int SelectedLeagueToggleIndex() const;
  void SetSelectedLeagueToggleIndex(int index);
  void UpdateVisualization();
  const std::optional<TournamentPlayerData>& Shown() const { return _tournamentPlayerData; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LeagueGroupOnTabOpened(ToggleComponent* toggle);

  Ref<ToggleComponent> _previousToggle, _currentToggle;
  Ref<TextLocalizator> _taskLabel;
  Ref<TimeoutLabel> _timeoutLabel;
  Ref<ToggleGroupComponent> _leagueGroup;
  std::vector<Ref<ToggleComponent>> _leagueToggles;
  std::vector<Ref<Label>> _leagueThresholdLabels;
  Ref<TournamentLeaderboard> _tournamentLeaderboard;
  Ref<GameObject> _loadingData;
  std::optional<TournamentPlayerData> _tournamentPlayerData;
};

}  // namespace korvath
