/*
 * Fills a shop row with the offered item and turns a click on that row into the dialog's yes
 * through AnswerYes, for as long as the dialog is enabled.
 */
#include "windows/BuyItemConfirmationDialog.h"

#include "core/HapticFeedback.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "windows/ShopItem.h"

namespace korvath {

KORVATH_COMPONENT(BuyItemConfirmationDialog);

void BuyItemConfirmationDialog::Describe(Fields& fields) {
  DialogWindow::Describe(fields);
  fields("_shopItem", _shopItem);
}

void BuyItemConfirmationDialog::SetDescription(const ShopItemDescription& description) {
  if (_shopItem) _shopItem->Initialize(description, nullptr);
}

void BuyItemConfirmationDialog::OnEnable() {
  DialogWindow::OnEnable();
  // Paired with the Remove in OnDisable, so that reopening the dialog does not leave the handler
  // registered twice.
  if (_shopItem) _shopItem->Click.Add(this, &BuyItemConfirmationDialog::ShopItemOnClick);
  HapticFeedback::Trigger(HapticType::Warning);
}

void BuyItemConfirmationDialog::OnDisable() {
  DialogWindow::OnDisable();
  if (_shopItem) _shopItem->Click.Remove(this, &BuyItemConfirmationDialog::ShopItemOnClick);
}

void BuyItemConfirmationDialog::ShopItemOnClick(ButtonComponent& /*button*/) { AnswerYes(); }

}  // namespace korvath
