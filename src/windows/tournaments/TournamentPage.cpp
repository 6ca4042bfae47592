/*
 * Shows one tournament's record, picked by the window's tabs, and refreshes whenever the manager
 * reports new data. A refresh copies the record, selects the player's league when it changed, then
 * fills the labels and the leaderboard. A click on a league tab takes a shorter path that only
 * redraws the leaderboard from the stored copy. Both paths end in LeagueSwitched, so listeners can
 * read the record and the selected tab from the page.
 */
#include "windows/tournaments/TournamentPage.h"

#include "core/ExtentionMethods.h"
#include "core/data/GameDataTournaments.h"
#include "core/texts/TextLocalizator.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/objectives/ObjectiveData.h"
#include "progression/tournaments/TournamentManager.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "ui/TimeoutLabel.h"
#include "ui/ToggleComponent.h"
#include "ui/ToggleGroupComponent.h"
#include "windows/tournaments/TournamentLeaderboard.h"

namespace korvath {

KORVATH_COMPONENT(TournamentPage);

void TournamentPage::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_previousToggle", _previousToggle);
  fields("_currentToggle", _currentToggle);
  fields("_taskLabel", _taskLabel);
  fields("_timeoutLabel", _timeoutLabel);
  fields("_leagueGroup", _leagueGroup);
  fields("_leagueToggles", _leagueToggles).NotEmpty();
  fields("_leagueThresholdLabels", _leagueThresholdLabels);
  fields("_tournamentLeaderboard", _tournamentLeaderboard);
  fields("_loadingData", _loadingData);
}

int TournamentPage::SelectedLeagueToggleIndex() const {
  const ToggleComponent* active = _leagueGroup->ActiveToggle();
  // With no active toggle, or one outside this list, the result is -1, which the leaderboard takes
  // as the no-league view.
  for (size_t i = 0; i < _leagueToggles.size(); ++i)
    if (active && _leagueToggles[i].Get() == active) return static_cast<int>(i);
  return -1;
}

void TournamentPage::SetSelectedLeagueToggleIndex(int index) {
  const bool inside = index >= 0 && index < static_cast<int>(_leagueToggles.size());
  // An index outside the list passes null to the group, the counterpart of the -1 returned above.
  _leagueGroup->ActivateTab(inside ? _leagueToggles[static_cast<size_t>(index)].Get() : nullptr);
}

void TournamentPage::OnEnable() {
  TournamentManager::DataUpdated.Add(this, &TournamentPage::UpdateVisualization);
  _leagueGroup->TabOpened.Add(this, &TournamentPage::LeagueGroupOnTabOpened);
  // Data may have changed while the page was disabled and not listening, so it is refreshed at
  // once.
  UpdateVisualization();
}

void TournamentPage::OnDisable() {
  TournamentManager::DataUpdated.Remove(this, &TournamentPage::UpdateVisualization);
  _leagueGroup->TabOpened.Remove(this, &TournamentPage::LeagueGroupOnTabOpened);
}

void TournamentPage::UpdateVisualization() {
  // Copied before the record is replaced, since the league comparison below needs both.
  const std::optional<TournamentPlayerData> old = _tournamentPlayerData;
  if (_currentToggle->State().Value())
    _tournamentPlayerData = GameData::Tournaments::Current();
  else if (_previousToggle->State().Value())
    _tournamentPlayerData = GameData::Tournaments::Previous();
  else
    return;
  const ObjectiveData* objective =
      _tournamentPlayerData ? TournamentSettngs::GetObjectiveData(_tournamentPlayerData->ObjectiveId) : nullptr;
  // Without a record, or without an objective for its id, the loading view appears and the other
  // elements keep their last contents.
  _loadingData->SetActive(!objective);
  if (!objective) return;
  const TournamentPlayerData& record = *_tournamentPlayerData;
  const int league = ExtentionMethods::GetPlayerLeagueIndex(record);
  // The tab moves only on the first record or a change of league, so a refresh leaves the player's
  // chosen tab open. League 2 selects index 1; league 0 gives -1, the no-league view.
  if (!old || ExtentionMethods::GetPlayerLeagueIndex(*old) != league) SetSelectedLeagueToggleIndex(league - 1);
  _taskLabel->SetLocalizationKey(std::string(objective->Title().key));
  // Label 0 shows threshold 1, as entry 0 belongs to no league tab. The shorter of the two lists
  // ends the loop.
  for (size_t i = 0; i < _leagueThresholdLabels.size() && i + 1 < record.LeagueThresholds.size(); ++i)
    _leagueThresholdLabels[i]->SetText(std::to_string(record.LeagueThresholds[i + 1]));
  const bool signedIn = SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames);
  _tournamentLeaderboard->GetGameObject().SetActive(signedIn);
  // Called directly because new results must be drawn even when the open tab stays the same.
  if (signedIn) LeagueGroupOnTabOpened(_leagueGroup->ActiveToggle());
  _timeoutLabel->SetTargetDatetime(record.FinishDateTime);
}

void TournamentPage::LeagueGroupOnTabOpened(ToggleComponent*) {
  if (!_tournamentPlayerData) return;
  _tournamentLeaderboard->Display(*_tournamentPlayerData, SelectedLeagueToggleIndex());
  LeagueSwitched.Invoke();
}

}  // namespace korvath
