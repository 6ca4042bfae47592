/*
 * Shows one helmet and hands it over when tapped. SetData looks the id up in the character list,
 * fills in the picture, name and price, and stores the id that the click handler later acts on, so
 * it has to run before the button is used. An empty or unknown id is logged and hides the button.
 */
#include "ui/BuySkinButton.h"

#include "core/data/GameDataCharacters.h"
#include "core/data/GameDataResources.h"
#include "core/settings/GameSettings.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/support/Log.h"
#include "progression/ItemsManager.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "windows/NotEnoughCrownsScreen.h"

namespace korvath {

KORVATH_COMPONENT(BuySkinButton);

void BuySkinButton::Describe(Fields& fields) {
  ButtonComponent::Describe(fields);
  fields("_skinIcon", _skinIcon);
  fields("_skinNameLabel", _skinNameLabel);
  fields("_skinPriceLabel", _skinPriceLabel);
  fields("_star", _star).Optional();
}

void BuySkinButton::Awake() {
  ButtonComponent::Awake();
  Click.Add(this, &BuySkinButton::BuySkinButtonOnClick);
}

void BuySkinButton::OnDestroy() {
  ButtonComponent::OnDestroy();
  Click.Remove(this, &BuySkinButton::BuySkinButtonOnClick);
}

void BuySkinButton::SetData(std::string characterId) {
  if (characterId.empty()) {
    Log::Error("Trying to display BuySkinButton with empty characterId!");
    GetGameObject().SetActive(false);
    return;
  }
  const auto& helmets = GameSettings::CharactersList();
  // The list size stands for "not found". Empty entries are skipped, and if an id occurs twice the
  // later entry wins.
  size_t index = helmets.size();
  for (size_t i = 0; i < helmets.size(); ++i)
    if (helmets[i] && helmets[i]->Id == characterId) index = i;
  if (index == helmets.size()) {
    Log::Error("Not found character with id: {}", characterId);
    GetGameObject().SetActive(false);
    return;
  }
  GetGameObject().SetActive(true);
  // Hidden first because the button can be filled again: a star left from the red dragon would
  // otherwise stay beside the next helmet.
  if (_star) _star->GetGameObject().SetActive(false);
  // The piggy bank's button keeps its own picture and name.
  if (index != 1) {
    // The exception above goes by position in the character list, so reordering that list would
    // pass it to another helmet.
    CharacterController& helmet = const_cast<CharacterController&>(*helmets[index]);
    if (_skinIcon) _skinIcon->SetSprite(helmet.PreviewSprite());
    if (_skinNameLabel) _skinNameLabel->SetLocalizationKey(helmet.Name.key);
  }
  // The move comes last because the search and the error message still need the parameter; from
  // here on the member is read instead.
  _characterId = std::move(characterId);
  const bool priced = _characterId == kRedDragonId;
  if (_skinPriceLabel) _skinPriceLabel->SetText(priced ? std::to_string(kRedDragonPrice) : "");
  if (priced && _star) _star->GetGameObject().SetActive(true);
}

void BuySkinButton::BuySkinButtonOnClick(ButtonComponent& /*button*/) {
  // A red dragon only lent for a test drive is not the player's yet: it is paid for like a locked one.
  if (_characterId == kRedDragonId && !GameData::Characters::IsCollected(_characterId)) {
    // Short of stars, the check itself has opened the shortage screen.
    if (!GameData::Resources::HasEnoughResource(ResourceType::Stars, kRedDragonPrice)) return;
    // The test drive ends only after the star check has passed. With 250 stars the tap returns
    // earlier, with nothing charged and the test drive still running; with 340 the charge leaves
    // 40.
    if (GameData::Characters::IsTestDriveActive()) GameController::StopTestDrive();
    GameData::Resources::Charge(Money(ResourceType::Stars, kRedDragonPrice));
    ItemsManager::GiveArmor(_characterId, true, "Shop");
    return;
  }
  // Reached by every other helmet and by a red dragon already collected: no stars are taken.
  if (GameData::Characters::IsTestDriveActive()) GameController::StopTestDrive();
  ItemsManager::GiveArmor(_characterId, true, "Shop");
}

}  // namespace korvath
