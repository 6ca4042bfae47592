#pragma once
#include "platform/scene/Ref.h"
#include "windows/DialogWindow.h"

namespace korvath {

class ButtonComponent;
class ShopItem;
class ShopItemDescription;

/// Asks whether to buy a shop row: the entry is pictured on a row of its own, and tapping that row says yes.
class BuyItemConfirmationDialog final : public DialogWindow {
 public:
  void SetDescription(const ShopItemDescription& description);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void ShopItemOnClick(ButtonComponent& button);

  Ref<ShopItem> _shopItem;
};

}  // namespace korvath
