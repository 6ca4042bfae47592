/*
 * Opens and closes the shop screen and fills its grid with one row per catalogue entry. ShowShop
 * keeps the position it was given in _position, and HideShop reads it to undo the matching change:
 * the start menu for "in", the bottom panel for "over". The back-button handler is registered on
 * opening and unregistered on closing, and its close method leads to HideShop. The rows are built
 * on enabling and kept for later openings.
 */
#include "ui/ShopController.h"

#include "platform/animation/Animator.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/BackButtonHandler.h"
#include "ui/KingRewardButton.h"
#include "ui/UIController.h"
#include "windows/BuyItemConfirmationDialog.h"
#include "windows/KingsChestWindow.h"
#include "windows/ShopItem.h"

namespace korvath {

KORVATH_COMPONENT(ShopController);

void ShopController::Describe(Fields& fields) {
  fields("_uiController", _uiController);
  fields("_shopScreen", _shopScreen);
  fields("_crown", _crown).Optional();
  fields("_crowns", _crowns).Optional();
  fields("_coin", _coin).Optional();
  fields("_coins", _coins).Optional();
  fields("_kingRewardButton", _kingRewardButton);
  fields("_rowTemplate", _rowTemplate);
  fields("_grid", _grid);
  fields("_confirmationDialog", _confirmationDialog);
  fields("_botPanel", _botPanel).Optional();
  fields("_interstitialsLabel", _interstitialsLabel).Optional();
  fields("_backButtonHandler", _backButtonHandler);
  fields.Message("ShowShop", &ShopController::ShowShop);
  // HideShop is overloaded, so the cast picks the form without arguments for the message.
  fields.Message("HideShop", static_cast<void (ShopController::*)()>(&ShopController::HideShop));
}

void ShopController::Awake() {
  if (_kingRewardButton) _kingRewardButton->Initialize();
  // The close method tests this Ref, so a call after the component is gone does nothing.
  Ref<ShopController> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->HideShop();
    });
}

void ShopController::OnEnable() {
  // An empty list means the rows are still to be built. If the template or the grid is unset,
  // BuildRows adds nothing and the next enabling tries again.
  if (_shopItems.empty()) BuildRows();
  if (_kingRewardButton) _kingRewardButton->Click.Add(this, &ShopController::KingRewardButtonOnClick);
}

void ShopController::OnDisable() {
  if (_kingRewardButton) _kingRewardButton->Click.Remove(this, &ShopController::KingRewardButtonOnClick);
}

void ShopController::BuildRows() {
  if (!_rowTemplate || !_grid) return;
  for (const ShopItemDescription& description : ShopItems::Data()) {
    // Each row is a copy of the template placed under the grid, and all rows share the one
    // confirmation dialog.
    ShopItem& row = Instantiate(*_rowTemplate, std::nullopt, &_grid->GetTransform(), false);
    row.GetGameObject().SetName(description.ProductId());
    row.Initialize(description, _confirmationDialog.Get());
    _shopItems.emplace_back(&row);
  }
}

void ShopController::ShowShop(std::string pos) {
  // A screen that is already active is left alone, so a second call cannot change the position:
  // "over" requested on top of an open "in" still closes as "in".
  if (!_shopScreen || _shopScreen->ActiveSelf()) return;
  _shopScreen->SetActive(true);
  if (auto* animator = _shopScreen->GetComponent<Animator>()) animator->Play("Appearance", true);
  if (_backButtonHandler) _backButtonHandler->Register();
  for (const Ref<GameObject>* piece : {&_crown, &_crowns, &_coin, &_coins}) SetActive(*piece, true);
  if (_kingRewardButton) _kingRewardButton->GetGameObject().SetActive(true);
  if (pos == "in") {
    if (_uiController) _uiController->HideStartMenu();
    _position = pos;
  } else if (pos == "over") {
    SetActive(_botPanel, true);
    _position = pos;
  }
  _isOpen = true;
  SetActive(_interstitialsLabel, false);
}

void ShopController::CloseScreen() {
  // Unregistered as the screen goes away, so the back key no longer leads to a shop that is
  // closed.
  if (_backButtonHandler) _backButtonHandler->Unregister();
  SetActive(_shopScreen, false);
}

void ShopController::HideShop() { HideShop(false); }

void ShopController::HideShop(bool dontShowStartMenu) {
  CloseScreen();
  if (_position == "in" && _uiController) {
    if (dontShowStartMenu)
      _uiController->RolldownBotPanel();
    else
      _uiController->ShowStartMenu();
  } else if (_position == "over") {
    SetActive(_botPanel, false);
  }
  _isOpen = false;
}

void ShopController::KingRewardButtonOnClick(ButtonComponent& /*buttonComponent*/) {
  if (_uiController && _uiController->KingsChestWindow()) _uiController->KingsChestWindow()->Show();
}

}  // namespace korvath
