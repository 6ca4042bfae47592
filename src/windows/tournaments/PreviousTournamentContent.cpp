/*
 * Shows how the last tournament ended: the winners of the selected league, and the player's own
 * score, place and reward. OnEnable refreshes the page, selects a league and runs the switch
 * handler once before subscribing it to later switches. The handler reads the stored record anew
 * each time and fills the view in stages, stopping early when the player has no result or no
 * league. The double reward button leads to a confirmation box and changes nothing else here.
 */
#include "windows/tournaments/PreviousTournamentContent.h"

#include "core/ExtentionMethods.h"
#include "core/Money.h"
#include "core/data/GameDataTournaments.h"
#include "core/settings/GameSettings.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "ui/ButtonComponent.h"
#include "windows/tournaments/TournamentBoosterConfirmation.h"
#include "windows/tournaments/TournamentPage.h"

namespace korvath {

KORVATH_COMPONENT(PlayerRecord);
KORVATH_COMPONENT(PreviousTournamentContent);

void PlayerRecord::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_characterImage", _characterImage);
  fields("_username", _username);
}

void PlayerRecord::SetCharacterIcon(Sprite* sprite) { _characterImage->SetSprite(sprite); }
void PlayerRecord::SetUsername(std::string name) { _username->SetText(std::move(name)); }

void PreviousTournamentContent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_tournamentPage", _tournamentPage);
  fields("_winners", _winners);
  fields("_playerResult", _playerResult);
  fields("_leagueResults", _leagueResults);
  fields("_playerScoreLabel", _playerScoreLabel);
  fields("_playerPositionLabel", _playerPositionLabel);
  fields("_playerRewardLabel", _playerRewardLabel);
  fields("_playerLeagueIcons", _playerLeagueIcons);
  fields("_doubleRewardButton", _doubleRewardButton);
  fields("_boosterConfirmation", _boosterConfirmation);
}

void PreviousTournamentContent::OnEnable() {
  _tournamentPage->UpdateVisualization();
  if (const auto previous = GameData::Tournaments::Previous()) {
    const int league = ExtentionMethods::GetPlayerLeagueIndex(*previous);
    // League numbers start at 1 and toggles at 0, so league 2 selects toggle 1. A player without a
    // league gets toggle 2 instead of -1, because the handler fills in nothing for -1.
    _tournamentPage->SetSelectedLeagueToggleIndex(league == 0 ? 2 : league - 1);
  }
  TournamentPageOnLeagueSwitched();
  _tournamentPage->LeagueSwitched.Add(this, &PreviousTournamentContent::TournamentPageOnLeagueSwitched);
  _doubleRewardButton->Click.Add(this, &PreviousTournamentContent::DoubleRewardButtonOnClick);
}

void PreviousTournamentContent::OnDisable() {
  _tournamentPage->LeagueSwitched.Remove(this, &PreviousTournamentContent::TournamentPageOnLeagueSwitched);
  _doubleRewardButton->Click.Remove(this, &PreviousTournamentContent::DoubleRewardButtonOnClick);
}

void PreviousTournamentContent::DoubleRewardButtonOnClick(ButtonComponent&) {
  _boosterConfirmation->GetGameObject().SetActive(true);
}

void PreviousTournamentContent::TournamentPageOnLeagueSwitched() {
  const int selected = _tournamentPage->SelectedLeagueToggleIndex();
  // With no league selected there are no winners to list, and the view stays as it was.
  if (selected == -1) return;
  const auto record = GameData::Tournaments::Previous();
  if (!record) return;
  // Gives the index in Results from which this league's winners are read; the league number is the
  // toggle index plus one.
  const int start = ExtentionMethods::GetLeagueResultsStarter(*record, selected + 1);
  // The score a result needs to belong to this league. With 3 thresholds, toggle 2 asks for entry
  // 3, which does not exist, so the limit falls to 0.
  const int lowest = static_cast<size_t>(selected + 1) < record->LeagueThresholds.size()
                         ? record->LeagueThresholds[static_cast<size_t>(selected + 1)]
                         : 0;
  for (size_t j = 0; j < _winners.size(); ++j) {
    const size_t at = static_cast<size_t>(start) + j;
    // With a start of 10 and three winner slots, results 10, 11 and 12 are tried. A slot stays off
    // when its index is past the end or its score is below the league's threshold, so a league
    // with few players shows fewer winners.
    const bool shown = at < record->Results.size() && record->Results[at].Score >= lowest;
    _winners[j]->GetGameObject().SetActive(shown);
    // For a hidden slot Results[at] may not exist, so the reads below must be skipped.
    if (!shown) continue;
    _winners[j]->SetCharacterIcon(GameSettings::GetCharacterIconByIndex(record->Results[at].CharacterId));
    _winners[j]->SetUsername(record->Results[at].Username);
  }
  // Both ends are tested before PlayerIndex is used as an index, and an empty Results fails for
  // any value.
  const bool hasResult = record->PlayerIndex >= 0 && record->PlayerIndex < static_cast<int>(record->Results.size());
  _playerResult->SetActive(hasResult);
  if (!hasResult) return;
  _playerScoreLabel->SetText(std::to_string(record->Results[static_cast<size_t>(record->PlayerIndex)].Score));
  const int league = ExtentionMethods::GetPlayerLeagueIndex(*record);
  // The score above is set for every player with a result; the place, reward and icons below need
  // a league as well.
  _leagueResults->SetActive(league != 0);
  if (league == 0) return;
  // Doubling is offered only while the record has no booster.
  if (record->HasBooster)
    _doubleRewardButton->Hide(true);
  else
    _doubleRewardButton->Show();
  _playerPositionLabel->SetText(std::to_string(record->PlayerPosition));
  _playerRewardLabel->SetText(Money::ToString(record->PlayerReward, ResourceType::Trophies));
  // The league is at least 1 here, so league 1 turns on icon 0 and turns the others off.
  for (size_t j = 0; j < _playerLeagueIcons.size(); ++j)
    _playerLeagueIcons[j]->SetActive(static_cast<int>(j) == league - 1);
}

}  // namespace korvath
