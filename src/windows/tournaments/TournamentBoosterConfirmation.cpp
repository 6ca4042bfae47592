/*
 * Sells the reward booster through a single server request. Confirming locks the dialog and shows
 * the loader; the answer either restores the buttons with an error label for another try, or takes
 * the crowns and closes. Each enable resets the visible state, so what a successful purchase
 * leaves hidden is shown again at the next opening.
 */
#include "windows/tournaments/TournamentBoosterConfirmation.h"

#include "core/Money.h"
#include "core/data/GameDataResources.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "progression/tournaments/TournamentManager.h"
#include "progression/tournaments/TournamentSettngs.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"

namespace korvath {

KORVATH_COMPONENT(TournamentBoosterConfirmation);

void TournamentBoosterConfirmation::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_tournamentManager", _tournamentManager);
  fields("_confirmButton", _confirmButton);
  fields("_boosterPriceLabel", _boosterPriceLabel);
  fields("_closeButton", _closeButton);
  fields("_backButtonHandler", _backButtonHandler);
  fields("_connectionProblemLabel", _connectionProblemLabel);
  fields("_loader", _loader);
}

void TournamentBoosterConfirmation::OnEnable() {
  _confirmButton->Click.Add(this, &TournamentBoosterConfirmation::ConfirmButtonOnClick);
  _closeButton->Click.Add(this, &TournamentBoosterConfirmation::CloseButtonOnClick);
  // The handler can call back later than this component lives, so the id is captured by value and
  // checked before this is touched.
  const ObjectId self = Id();
  _backButtonHandler->SetCloseMethod([this, self] {
    if (Object::IsLive(self)) Close();
  });
  _confirmButton->Show();
  _closeButton->Show();
  _connectionProblemLabel->SetActive(false);
  _loader->SetActive(false);
  _boosterPriceLabel->SetText(Money::ToString(TournamentSettngs::BoosterPrice(), ResourceType::Crowns));
}

void TournamentBoosterConfirmation::OnDisable() {
  _confirmButton->Click.Remove(this, &TournamentBoosterConfirmation::ConfirmButtonOnClick);
  _closeButton->Click.Remove(this, &TournamentBoosterConfirmation::CloseButtonOnClick);
}

void TournamentBoosterConfirmation::Close() { GetGameObject().SetActive(false); }
void TournamentBoosterConfirmation::CloseButtonOnClick(ButtonComponent&) { Close(); }

void TournamentBoosterConfirmation::ConfirmButtonOnClick(ButtonComponent&) {
  // The balance is compared before anything is locked, so a click without enough crowns changes
  // nothing and sends no request.
  if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, TournamentSettngs::BoosterPrice())) return;
  // Until the answer comes, every way out of the dialog and a second confirm are shut off.
  // OnAnswer must undo this.
  _backButtonHandler->SetIsBlocked(true);
  _closeButton->Hide(true);
  _confirmButton->Hide(true);
  _loader->SetActive(true);
  const ObjectId self = Id();
  _tournamentManager->TryToDoubleReward([this, self](bool granted) {
    if (Object::IsLive(self)) OnAnswer(granted);
  });
}

void TournamentBoosterConfirmation::OnAnswer(bool granted) {
  // Unblocked on both outcomes, because OnEnable does not lift the block and it would otherwise
  // outlast this purchase.
  _backButtonHandler->SetIsBlocked(false);
  if (!granted) {
    _loader->SetActive(false);
    _closeButton->Show();
    _confirmButton->Show();
    _connectionProblemLabel->SetActive(true);
    return;
  }
  auto& crowns = GameData::Resources::Crowns();
  // The price comes off the balance as it stands now, not as it was at the click: with 100 crowns
  // and a price of 30, 70 remain.
  crowns.SetValue(crowns.Value().Decoded() - TournamentSettngs::BoosterPrice());
  Close();
}

}  // namespace korvath
