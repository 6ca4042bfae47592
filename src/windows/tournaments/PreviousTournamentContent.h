#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class CanvasImage;
class GameObject;
class Label;
class Sprite;
class TournamentBoosterConfirmation;
class TournamentPage;

/// A winner's row: the helmet he played and his name.
class PlayerRecord final : public Component {
 public:
  void SetCharacterIcon(Sprite* sprite);
  void SetUsername(std::string name);
  void Describe(Fields& fields) override;

 private:
  Ref<CanvasImage> _characterImage;
  Ref<Label> _username;
};

/// Below the last tournament's page: the winners of the open league, the player's own score and, when he reached
/// a league, his place, his trophies and the booster that doubles them (until it is bought).
class PreviousTournamentContent final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void TournamentPageOnLeagueSwitched();
  void DoubleRewardButtonOnClick(ButtonComponent& button);

  Ref<TournamentPage> _tournamentPage;
  std::vector<Ref<PlayerRecord>> _winners;
  Ref<GameObject> _playerResult, _leagueResults;
  Ref<Label> _playerScoreLabel, _playerPositionLabel, _playerRewardLabel;
  std::vector<Ref<GameObject>> _playerLeagueIcons;
  Ref<ButtonComponent> _doubleRewardButton;
  Ref<TournamentBoosterConfirmation> _boosterConfirmation;
};

}  // namespace korvath
