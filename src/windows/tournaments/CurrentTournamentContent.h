#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class Label;
class TextLocalizator;
class Transform;
class TournamentAuthenticationBox;
class TournamentPage;

/// One row of a league's rewards: the places from `firstPosition + 1` to `lastPosition` and their trophies.
class TournamentAdditionalReward final : public Component {
 public:
  void SetData(int firstPosition, int lastPosition, int trophiesCount);
  void Describe(Fields& fields) override;

 private:
  Ref<TextLocalizator> _descriptionLabel;
  Ref<Label> _valueLabel;
};

/// Below the current tournament's page: the trophies each place of the open league earns (the single top places,
/// then ranges, then what everyone in the league gets), or in the no-league view what it takes to reach the first
/// league; the sign-in box while the player is signed out.
class CurrentTournamentContent final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TournamentPageOnLeagueSwitched();
  void BackLeagueButtonOnClick(ButtonComponent& button);

  Ref<TournamentPage> _tournamentPage;
  Ref<ButtonComponent> _backLeagueButton;
  std::vector<Ref<Label>> _mainRewards;
  Ref<Transform> _additionalRewardsContainter;
  Ref<TournamentAdditionalReward> _additionalRewardTemplate;
  Ref<TextLocalizator> _noLeagueReward;
  Ref<Label> _guaranteedReward;
  Ref<TournamentAuthenticationBox> _authenticationBox;
  std::vector<Ref<TournamentAdditionalReward>> _additionalRewards;
};

}  // namespace korvath
