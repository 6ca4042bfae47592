#include "windows/NotEnoughCrownsScreen.h"

#include "core/EnumText.h"
#include "core/HapticFeedback.h"
#include "core/texts/TextLocalizator.h"
#include "online/ads/AdManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/text/TextFormat.h"
#include "round/GameController.h"
#include "ui/BackButtonHandler.h"
#include "ui/ButtonComponent.h"
#include "ui/ShopController.h"
#include "ui/WatchAdButton.h"

namespace korvath {

KORVATH_COMPONENT(NotEnoughCrownsScreen);

void NotEnoughCrownsScreen::Describe(Fields& fields) {
  fields("_screen", _screen);
  fields("_label", _label);
  fields("_format", _format).NotEmpty();
  fields("_shopButton", _shopButton);
  fields("_freeChest", _freeChest).Optional();
  fields("_backButtonHandler", _backButtonHandler);
  fields("_followerWindow", _followerWindow).Optional();
  fields("_shop", _shop).Optional();
  fields.Message("Hide", &NotEnoughCrownsScreen::Hide);
  fields.Message("GoToShop", &NotEnoughCrownsScreen::GoToShop);
}

void NotEnoughCrownsScreen::Awake() {
  MonoSingleton::Awake();
  if (_freeChest) {
    _freeChest->Initialize();
    _freeChest->Click.Add(this, &NotEnoughCrownsScreen::FreeChestOnClick);
  }
  Ref<NotEnoughCrownsScreen> self(this);
  if (_backButtonHandler)
    _backButtonHandler->SetCloseMethod([self] {
      if (self) self->Hide();
    });
}

void NotEnoughCrownsScreen::OnDestroy() {
  MonoSingleton::OnDestroy();
  if (_freeChest) _freeChest->Click.Remove(this, &NotEnoughCrownsScreen::FreeChestOnClick);
}

void NotEnoughCrownsScreen::FreeChestOnClick(ButtonComponent& /*button*/) { Hide(); }

void NotEnoughCrownsScreen::Appear(ResourceType resourceType) {
  if (resourceType != ResourceType::Trophies) SetActive(_shopButton, true);
  if (resourceType == ResourceType::Coins && _freeChest && AdManager::Instance().IsRewardedVideoAdReady())
    _freeChest->GetGameObject().SetActive(true);
  if (_label) _label->SetLocalizationKey(TextFormat::Format(_format, {std::string(EnumText(resourceType))}));
  SetActive(_screen, true);
  HapticFeedback::Trigger(HapticType::Failure);
}

void NotEnoughCrownsScreen::Hide() {
  SetActive(_screen, false);
  if (_freeChest) _freeChest->GetGameObject().SetActive(false);
  SetActive(_shopButton, false);
  SetActive(_followerWindow, false);
}

// Between rounds the windows that led here (a chest's, the tower's, the companions'...) close first, as the back key
// would close them, down to the start menu or to the shop itself: the shop's canvas lies under theirs. In a round
// the shop opens over the round's screens, as it always did.
void NotEnoughCrownsScreen::GoToShop() {
  Hide();
  ShopController* shop = _shop.Get();
  if (!shop) return;
  if (!GameController::isGameStarted) {
    const auto& handlers = BackButtonHandler::EnabledHandlers();
    for (size_t tries = handlers.size(); tries > 0 && !handlers.empty(); --tries)
      if ((shop->BackHandler() && handlers.back() == shop->BackHandler()) || !BackButtonHandler::CloseTop()) break;
  }
  shop->ShowShop("in");
}

}  // namespace korvath
