/*
 * Runs one follower's row: its look, its selection toggle and its purchase. The selected follower
 * lives in GameData::Followers and not in the row; a toggle writes it there, and the Changed event
 * then brings the rows that listen in line, which is how one row's switch turns another's off.
 * Buying goes through the shared confirmation dialog, whose answer comes back to Purchase. Data
 * must be set before the row is enabled, or no handler is hooked.
 */
#include "windows/followers/FollowersWindowItem.h"

#include <string>

#include "arsenal/followers/FollowersManager.h"
#include "core/ResourceType.h"
#include "core/data/GameDataFollowers.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/ToggleComponent.h"
#include "ui/UIController.h"
#include "windows/NotEnoughCrownsScreen.h"
#include "windows/followers/BuyFollowerConfirmationDialog.h"

namespace korvath {

KORVATH_COMPONENT(FollowersWindowItem);

void FollowersWindowItem::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_icon", _icon);
  fields("_nameLabel", _nameLabel);
  fields("_availableBackground", _availableBackground);
  fields("_unavailableBackground", _unavailableBackground);
  fields("_selectionToggle", _selectionToggle);
  fields("_buyButton", _buyButton);
  fields("_buyPriceLabel", _buyPriceLabel);
}

void FollowersWindowItem::SetFollowerData(const FollowersData::DictionaryElement* element) {
  _followerData = element;
  if (!element) return;
  if (_icon) _icon->SetSprite(element->Value().Icon());
  if (_nameLabel) _nameLabel->SetLocalizationKey(element->Value().Name().key);
}

void FollowersWindowItem::OnEnable() {
  // Without data nothing is hooked, and _isHooked keeps the handlers from being added twice and
  // lets OnDisable undo only what was done.
  if (!_followerData || _isHooked) return;
  UpdateState();
  if (_selectionToggle)
    _selectionToggle->State().Changed.Add(this, &FollowersWindowItem::SelectionToggleStateOnChanged);
  if (_buyButton) _buyButton->Click.Add(this, &FollowersWindowItem::BuyButtonOnClick);
  GameData::Followers::SelectedFollowerType().Changed.Add(this, &FollowersWindowItem::SelectedFollowerOnChanged);
  _isHooked = true;
  SelectedFollowerOnChanged(GameData::Followers::SelectedFollowerType().Value());
}

void FollowersWindowItem::OnDisable() {
  if (!_isHooked) return;
  if (_selectionToggle)
    _selectionToggle->State().Changed.Remove(this, &FollowersWindowItem::SelectionToggleStateOnChanged);
  if (_buyButton) _buyButton->Click.Remove(this, &FollowersWindowItem::BuyButtonOnClick);
  GameData::Followers::SelectedFollowerType().Changed.Remove(this, &FollowersWindowItem::SelectedFollowerOnChanged);
  _isHooked = false;
}

// Callers must have checked _followerData, which is read here without a test.
void FollowersWindowItem::UpdateState() {
  const FollowerType key = _followerData->Key();
  const bool available = GameData::Followers::GetIsFollowerAvailable(key);
  if (_availableBackground) _availableBackground->SetActive(available);
  if (_unavailableBackground) _unavailableBackground->SetActive(!available);
  const int price = _followerData->Value().Price();
  // A follower not owned with price 0 gets no buy button; at price 30 it gets one until it becomes
  // available.
  if (_buyButton) _buyButton->GetGameObject().SetActive(!available && price > 0);
  if (_buyPriceLabel) _buyPriceLabel->SetText(std::to_string(price));
}

void FollowersWindowItem::SelectedFollowerOnChanged(std::optional<FollowerType> selected) {
  if (!_followerData) return;
  // The toggle's handler is detached while code sets the toggle. Say A is selected and the player
  // switches B on: the selection becomes B, and A's row sets its toggle to off. With the handler
  // attached, that would write an empty selection and undo the choice of B.
  if (_selectionToggle)
    _selectionToggle->State().Changed.Remove(this, &FollowersWindowItem::SelectionToggleStateOnChanged);
  UpdateState();
  if (_selectionToggle) {
    _selectionToggle->State().SetValue(selected.has_value() && *selected == _followerData->Key());
    _selectionToggle->State().Changed.Add(this, &FollowersWindowItem::SelectionToggleStateOnChanged);
  }
}

void FollowersWindowItem::SelectionToggleStateOnChanged(ToggleComponent&, bool on) {
  // This runs for a change not made by SelectedFollowerOnChanged, so a choice by the player ends a
  // test drive, whichever way the switch went.
  if (GameData::Followers::TestDriveFollowerType().has_value()) GameData::Followers::SetTestDriveFollowerType({});
  if (!_followerData) return;
  GameData::Followers::SelectedFollowerType().SetValue(on ? std::optional(_followerData->Key()) : std::nullopt);
}

void FollowersWindowItem::BuyButtonOnClick(ButtonComponent&) {
  UIController* director = UIController::Instance();
  BuyFollowerConfirmationDialog* dialog = director ? director->BuyFollowerConfirmationDialog() : nullptr;
  if (!dialog || !_followerData) return;
  // The dialog is shared between rows, so it is given this row's follower before each display.
  dialog->SetDescription(_followerData);
  // The answer comes later, when the row may be gone; the Ref lets the callback notice that.
  Ref<FollowersWindowItem> self(this);
  dialog->Display([self](bool confirmed) {
    if (self) self->Purchase(confirmed);
  });
}

void FollowersWindowItem::Purchase(bool confirmed) {
  if (!confirmed || !_followerData) return;
  // A failed purchase leaves the row as it was and points the player to the stars shortage screen.
  if (!FollowersManager::Instance().Purchase(*_followerData)) {
    NotEnoughCrownsScreen::Instance().Appear(ResourceType::Stars);
    return;
  }
  GameController::Instance().FollowersTestDriveCounter = 0;
  // A purchase need not change the selection, so the row is refreshed here and does not wait for
  // that event.
  UpdateState();
}

}  // namespace korvath
