/*
 * Fills the reward list for the league selected on the tournament page, and refills it at each
 * LeagueSwitched event. OnEnable refreshes the page, selects the player's own league and fills the
 * list once by hand before it subscribes. The reward map leads from a zero-based place to
 * trophies: the first places fill fixed labels, the keys after them become ranges in rows made on
 * demand, and the last key's value is shown as the guaranteed reward. A selected index of -1
 * stands for the no-league view.
 */
#include "windows/tournaments/CurrentTournamentContent.h"

#include "core/ExtentionMethods.h"
#include "core/Money.h"
#include "core/data/GameDataTournaments.h"
#include "core/texts/TextLocalizator.h"
#include "online/social/SocialNetworksManager.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/ButtonComponent.h"
#include "windows/tournaments/TournamentAuthenticationBox.h"
#include "windows/tournaments/TournamentPage.h"

namespace korvath {

KORVATH_COMPONENT(TournamentAdditionalReward);
KORVATH_COMPONENT(CurrentTournamentContent);

void TournamentAdditionalReward::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_descriptionLabel", _descriptionLabel);
  fields("_valueLabel", _valueLabel);
}

void TournamentAdditionalReward::SetData(int firstPosition, int lastPosition, int trophiesCount) {
  // A zero-based first place and an exclusive end turn into a one-based, inclusive range: 3 and 10
  // are shown as 4 and 10.
  _descriptionLabel->SetParams({firstPosition + 1, lastPosition});
  _valueLabel->SetText(Money::ToString(trophiesCount, ResourceType::Trophies));
}

void CurrentTournamentContent::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_tournamentPage", _tournamentPage);
  fields("_backLeagueButton", _backLeagueButton);
  fields("_mainRewards", _mainRewards);
  fields("_additionalRewardsContainter", _additionalRewardsContainter);
  fields("_additionalRewardTemplate", _additionalRewardTemplate);
  fields("_noLeagueReward", _noLeagueReward);
  fields("_guaranteedReward", _guaranteedReward);
  fields("_authenticationBox", _authenticationBox);
}

void CurrentTournamentContent::OnEnable() {
  _tournamentPage->UpdateVisualization();
  _authenticationBox->GetGameObject().SetActive(
      !SocialNetworksManager::IsAuthenticated(SocialNetworkType::GooglePlayGames));
  // League numbers start at 1, with 0 for no league, while toggles start at 0: league 2 selects
  // toggle 1, and a player without a league gets -1.
  if (const auto current = GameData::Tournaments::Current())
    _tournamentPage->SetSelectedLeagueToggleIndex(ExtentionMethods::GetPlayerLeagueIndex(*current) - 1);
  // The handler is not subscribed yet, so the selection above has not reached it.
  TournamentPageOnLeagueSwitched();
  _backLeagueButton->Click.Add(this, &CurrentTournamentContent::BackLeagueButtonOnClick);
  _tournamentPage->LeagueSwitched.Add(this, &CurrentTournamentContent::TournamentPageOnLeagueSwitched);
}

void CurrentTournamentContent::OnDisable() {
  _backLeagueButton->Hide(true);
  _backLeagueButton->Click.Remove(this, &CurrentTournamentContent::BackLeagueButtonOnClick);
  _tournamentPage->LeagueSwitched.Remove(this, &CurrentTournamentContent::TournamentPageOnLeagueSwitched);
}

void CurrentTournamentContent::BackLeagueButtonOnClick(ButtonComponent&) {
  _tournamentPage->SetSelectedLeagueToggleIndex(-1);
}

void CurrentTournamentContent::TournamentPageOnLeagueSwitched() {
  const auto record = GameData::Tournaments::Current();
  if (!record) return;
  const int selected = _tournamentPage->SelectedLeagueToggleIndex();
  const auto leagues = GameData::Tournaments::LeagueRewards();
  // In the no-league view -1 is raised to 0, which gives the rewards of the first league the
  // player could reach.
  const std::map<int, int>& rewards = leagues[static_cast<size_t>(std::max(0, selected))];
  std::vector<int> keys;
  // A std::map is walked in ascending key order, so the last key is the largest place index.
  for (const auto& [place, trophies] : rewards) keys.push_back(place);
  // A league without rewards shows none rather than reading past its end.
  const int last = keys.empty() ? 0 : rewards.at(keys.back());
  const int K = static_cast<int>(keys.size());
  if (selected == -1) {
    // Thresholds are indexed by league number, so entry 1 belongs to the first league; a record
    // without it shows 0.
    const int threshold = record->LeagueThresholds.size() > 1 ? record->LeagueThresholds[1] : 0;
    _noLeagueReward->GetGameObject().SetActive(!keys.empty());
    _noLeagueReward->SetParams({threshold, last});
    _backLeagueButton->Hide(true);
    return;
  }
  // The way back is offered to a player without a league, whose own view is the no-league one.
  if (ExtentionMethods::GetPlayerLeagueIndex(*record) == 0) _backLeagueButton->Show();
  const int singles = static_cast<int>(_mainRewards.size());
  for (int k = 0; k < singles; ++k) {
    const auto found = rewards.find(k);
    _mainRewards[static_cast<size_t>(k)]->SetText(
        found == rewards.end() ? "" : Money::ToString(found->second, ResourceType::Trophies));
  }
  size_t row = 0;
  // Each row runs from one key to the next; the last key only closes a range. With 3 fixed labels
  // and keys 0, 1, 2, 3, 10 and 50, K is 6: i = 0 shows places 4 to 10, i = 1 shows 11 to 50, and
  // i = 2 ends the loop, as 5 < 5 is false.
  for (int i = 0; singles + i < K - 1; ++i, ++row) {
    if (_additionalRewards.size() <= row)
      _additionalRewards.emplace_back(
          &Instantiate(*_additionalRewardTemplate, std::nullopt, _additionalRewardsContainter.Get(), false));
    const int first = keys[static_cast<size_t>(singles + i)];
    const int next = keys[static_cast<size_t>(singles + i + 1)];
    _additionalRewards[row]->SetData(first, next, rewards.at(first));
    _additionalRewards[row]->GetGameObject().SetActive(true);
  }
  // Rows left over from a league with more ranges are hidden and kept for reuse.
  for (; row < _additionalRewards.size(); ++row) _additionalRewards[row]->GetGameObject().SetActive(false);
  _guaranteedReward->SetText(keys.empty() ? "" : Money::ToString(last, ResourceType::Trophies));
  if (Transform* holder = _guaranteedReward->GetGameObject().GetTransform().Parent()) holder->SetAsLastSibling();
}

}  // namespace korvath
