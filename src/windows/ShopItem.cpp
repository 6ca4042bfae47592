/*
 * Fills one shop row and carries its purchase from the tap to the flying icons. Initialize stores
 * the entry and the dialog, and Subscribe lets the row listen to its own Click when there is a
 * dialog. A tap either starts the effect directly or opens the dialog; a yes then leads through
 * the balance check and the charge to StartEffect.
 */
#include "windows/ShopItem.h"

#include <cmath>
#include <string>

#include "core/Money.h"
#include "core/data/GameDataResources.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/canvas/RectTransform.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "ui/ResourcesSpawner.h"
#include "ui/UiAudioManager.h"
#include "windows/BuyItemConfirmationDialog.h"

namespace korvath {

KORVATH_COMPONENT(ShopItem);

namespace {

constexpr float kElementShare = 0.08f;

}  // namespace

void ShopItem::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_titleResourceCount", _titleResourceCount);
  fields("_productIcon", _productIcon);
  fields("_price", _price);
}

void ShopItem::Initialize(const ShopItemDescription& description, BuyItemConfirmationDialog* confirmationDialog) {
  // The row keeps its own copy, which the tap and the dialog's answer read later.
  _description = description;
  if (_titleResourceCount) _titleResourceCount->SetText(std::to_string(description.ResourceCount()));
  if (_productIcon) {
    _productIcon->SetSprite(description.ProductImage());
    if (auto* rect = _productIcon->GetGameObject().GetComponent<RectTransform>())
      rect->SetSizeDelta(description.ProductImageSize());
  }
  if (_price)
    _price->SetText(description.GivesCrowns() ? "" : Money::ToString(description.Price(), ResourceType::Crowns));
  // The order matters: Subscribe does nothing when the state already matches and refuses to attach
  // without a dialog. Detaching first lets a refill with a null dialog leave the row silent.
  Subscribe(false);
  _confirmationDialog = confirmationDialog;
  Subscribe(true);
}

void ShopItem::OnEnable() { Subscribe(true); }

void ShopItem::OnDisable() { Subscribe(false); }

void ShopItem::Subscribe(bool subscribed) {
  // Initialize and OnEnable may both ask to subscribe; the second request returns here, so a tap
  // is handled once.
  if (subscribed == _subscribed || (subscribed && !_confirmationDialog)) return;
  _subscribed = subscribed;
  if (subscribed)
    Click.Add(this, &ShopItem::ShopItemOnClick);
  else
    Click.Remove(this, &ShopItem::ShopItemOnClick);
}

void ShopItem::ShopItemOnClick(ButtonComponent& /*button*/) {
  UiAudioManager::PlayButtonClick();
  if (_description.GivesCrowns()) {
    StartEffect();
    return;
  }
  // The dialog may have gone since the row subscribed.
  if (!_confirmationDialog) return;
  _confirmationDialog->SetDescription(_description);
  // The answer arrives later, when the row may no longer exist.
  Ref<ShopItem> self(this);
  _confirmationDialog->Display([self](bool yes) {
    if (!yes || !self) return;
    const ShopItemDescription& description = self->_description;
    // The balance is checked at the answer and not at the tap, since it may have changed while the
    // dialog was open.
    if (!GameData::Resources::HasEnoughResource(ResourceType::Crowns, description.Price())) return;
    GameData::Resources::Charge(Money(ResourceType::Crowns, description.Price()));
    self->StartEffect();
  });
}

void ShopItem::StartEffect() {
  auto* area = GetGameObject().GetComponent<RectTransform>();
  if (!area) return;
  const int count = _description.ResourceCount();
  // Rounding up keeps the share at 1 or more for a positive count: 30 gives 2.4 and so 3 per
  // element, and 1 gives 1.
  const int perElement = static_cast<int>(std::ceil(static_cast<float>(count) * kElementShare));
  ResourcesSpawner::SpawnResourceElements(_description.ResourceType(), count, perElement, *area);
}

}  // namespace korvath
