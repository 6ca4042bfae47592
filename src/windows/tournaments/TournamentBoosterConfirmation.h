#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class GameObject;
class Label;
class TournamentManager;

/// Asks the player to pay crowns for the booster that doubles the last tournament's trophies. The crowns are
/// taken only once the server has granted it; a failed request says so and lets the player try again.
class TournamentBoosterConfirmation final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ConfirmButtonOnClick(ButtonComponent& button);
  void CloseButtonOnClick(ButtonComponent& button);
  void Close();
  void OnAnswer(bool granted);

  Ref<TournamentManager> _tournamentManager;
  Ref<ButtonComponent> _confirmButton, _closeButton;
  Ref<Label> _boosterPriceLabel;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<GameObject> _connectionProblemLabel, _loader;
};

}  // namespace korvath
