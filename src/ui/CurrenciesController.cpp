/*
 * Binds two counters to the crown and star resources held in GameData. Awake subscribes a handler
 * to each resource's Changing event and then calls both by hand, so the labels are right before
 * anything changes. Both handlers end in Show, which writes the new amount and decides on the
 * sound.
 */
#include "ui/CurrenciesController.h"

#include <string>

#include "core/data/GameDataResources.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "ui/UiAudioManager.h"

namespace korvath {

KORVATH_COMPONENT(CurrenciesController);

void CurrenciesController::Describe(Fields& fields) {
  fields("_crownsValueLabel", _crownsValueLabel);
  fields("_starsValueLabel", _starsValueLabel);
}

void CurrenciesController::Awake() {
  GameData::Resources::Crowns().Changing.Add(this, &CurrenciesController::CrownsOnChanging);
  GameData::Resources::Stars().Changing.Add(this, &CurrenciesController::StarsOnChanging);
  // The wallet as it stands, without a sound.
  const SecureInt32 crowns = GameData::Resources::Crowns().Value();
  const SecureInt32 stars = GameData::Resources::Stars().Value();
  // Passing the same amount as old and new makes the difference 0, which fills the label and fails
  // the sound test.
  CrownsOnChanging(crowns, crowns);
  StarsOnChanging(stars, stars);
}

void CurrenciesController::OnDestroy() {
  GameData::Resources::Crowns().Changing.Remove(this, &CurrenciesController::CrownsOnChanging);
  GameData::Resources::Stars().Changing.Remove(this, &CurrenciesController::StarsOnChanging);
}

void CurrenciesController::CrownsOnChanging(SecureInt32 oldValue, SecureInt32 newValue) {
  Show(_crownsValueLabel.Get(), oldValue, newValue);
}

void CurrenciesController::StarsOnChanging(SecureInt32 oldValue, SecureInt32 newValue) {
  Show(_starsValueLabel.Get(), oldValue, newValue);
}

void CurrenciesController::Show(Label* label, SecureInt32 oldValue, SecureInt32 newValue) {
  if (label) label->SetText(std::to_string(newValue.Decoded()));
  // Spending changes the number in silence.
  if (newValue.Decoded() - oldValue.Decoded() > 0 && UiAudioManager::Instance())
    UiAudioManager::PlayCollectShopCurrency();
}

}  // namespace korvath
