#pragma once
#include "platform/scene/Ref.h"
#include "ui/ButtonComponent.h"
#include "windows/ShopItems.h"

namespace korvath {

class BuyItemConfirmationDialog;
class CanvasImage;
class Label;

/// One row of the king's shop. A row that gives crowns grants them on the tap; any other asks for confirmation,
/// takes its price in crowns and grants. The grant flies into the wallet and is credited as it arrives.
class ShopItem final : public ButtonComponent {
 public:
  /// Fills the row; with a dialog the row sells on a tap, without one it only pictures the entry.
  void Initialize(const ShopItemDescription& description, BuyItemConfirmationDialog* confirmationDialog);
  void StartEffect();
  const ShopItemDescription& Description() const { return _description; }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Subscribe(bool subscribed);
  void ShopItemOnClick(ButtonComponent& button);

  Ref<Label> _titleResourceCount;
  Ref<CanvasImage> _productIcon;
  Ref<Label> _price;
  ShopItemDescription _description;
  Ref<BuyItemConfirmationDialog> _confirmationDialog;
  bool _subscribed = false;  // one handler at most, however the row was filled and enabled
};

}  // namespace korvath
