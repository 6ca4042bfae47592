#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class BuyItemConfirmationDialog;
class ButtonComponent;
class GameObject;
class KingRewardButton;
class RectTransform;
class ShopItem;
class UIController;

/// The king's shop: the screen with the currency counters, a row for each entry of the shop's catalogue and the
/// king's reward button, which opens the king's free chest once it is due. "in" hides the start menu while the shop is
/// open and brings it back on closing; "over" shows the bottom panel beside it instead.
class ShopController final : public Component {
 public:
  bool IsOpen() const { return _isOpen; }
  BackButtonHandler* BackHandler() const { return _backButtonHandler.Get(); }
  void SetIsOpen(bool open) { _isOpen = open; }

  /// Opens the shop in the position "in" or "over" (for controls bound in content).
  void ShowShop(std::string pos);
  void HideShop();
  /// Closes the shop; with `dontShowStartMenu` an "in" opening rolls the bottom panel down instead of bringing
  /// the start menu back.
  void HideShop(bool dontShowStartMenu);

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void KingRewardButtonOnClick(ButtonComponent& buttonComponent);
  void CloseScreen();
  void BuildRows();

  Ref<UIController> _uiController;
  Ref<GameObject> _shopScreen;
  Ref<GameObject> _crown;
  Ref<GameObject> _crowns;
  Ref<GameObject> _coin;
  Ref<GameObject> _coins;
  Ref<KingRewardButton> _kingRewardButton;
  Ref<ShopItem> _rowTemplate;
  Ref<RectTransform> _grid;
  Ref<BuyItemConfirmationDialog> _confirmationDialog;
  Ref<GameObject> _botPanel;
  Ref<GameObject> _interstitialsLabel;
  Ref<BackButtonHandler> _backButtonHandler;
  std::vector<Ref<ShopItem>> _shopItems;
  std::string _position;
  bool _isOpen = false;
};

}  // namespace korvath
