#pragma once
#include <string>

#include "core/MonoSingleton.h"
#include "core/ResourceType.h"
#include "platform/scene/Ref.h"

namespace korvath {

class BackButtonHandler;
class ButtonComponent;
class GameObject;
class ShopController;
class TextLocalizator;
class WatchAdButton;

/// The pop-up that every paying button opens when the player is short: it says of what, and leads to the shop.
class NotEnoughCrownsScreen final : public MonoSingleton<NotEnoughCrownsScreen> {
 public:
  void Appear(ResourceType resourceType);
  void Hide();
  /// Its shop button: the shop opens on top, over the start menu.
  void GoToShop();

  void Describe(Fields& fields) override;

 private:
  void Awake() override;
  void OnDestroy() override;
  void FreeChestOnClick(ButtonComponent& button);

  Ref<GameObject> _screen;
  Ref<TextLocalizator> _label;
  std::string _format;  // {0}: the resource's name
  Ref<GameObject> _shopButton;
  Ref<WatchAdButton> _freeChest;
  Ref<BackButtonHandler> _backButtonHandler;
  Ref<GameObject> _followerWindow;
  Ref<ShopController> _shop;
};

}  // namespace korvath
