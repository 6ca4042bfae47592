/*
 * Shows one catalogue entry as a card and turns clicks on it into changes of the stored stars,
 * acquisitions and selected spell. SetSpellData gives the entry; OnEnable then draws the card from
 * the stored tower data and subscribes it to its controls and to the shared selection. Turning a
 * card's switch writes that selection, whose Changed event brings the switches of the listening
 * cards into line. Without an entry the handlers do nothing.
 */
#include "windows/tower/TowerSpell.h"

#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/settings/GameSettings.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "round/CharacterController.h"
#include "round/GameController.h"
#include "ui/ButtonComponent.h"
#include "ui/ToggleComponent.h"
#include "ui/UIController.h"
#include "windows/NotEnoughCrownsScreen.h"
#include "windows/tower/TowerSpellInformationWindow.h"

namespace korvath {

KORVATH_COMPONENT(TowerSpell);

namespace {
void Activate(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
}  // namespace

void TowerSpell::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_spellIcon", _spellIcon);
  fields("_openSpellInformationButton", _openSpellInformationButton);
  fields("_comingSoon", _comingSoon);
  fields("_requirementsContainer", _requirementsContainer).Optional();
  fields("_availableBackground", _availableBackground);
  fields("_unavailableBackground", _unavailableBackground);
  fields("_spellSelector", _spellSelector);
  fields("_buySpellButton", _buySpellButton);
  fields("_priceLabel", _priceLabel);
  fields("_spellBackgroundImage", _spellBackgroundImage);
}

// Sets only what depends on the entry itself. The lock, the price and the choice between buy
// button and switch wait for Refresh, which runs on enabling, so the entry has to be there before
// the card is enabled.
void TowerSpell::SetSpellData(const SpellsData::DictionaryElement* entry) {
  _spellData = entry;
  Activate(_comingSoon, !entry);
  // The icon's parent is switched, so whatever surrounds the icon comes and goes with it.
  if (_spellIcon && _spellIcon->GetTransform().Parent())
    _spellIcon->GetTransform().Parent()->GetGameObject().SetActive(entry != nullptr);
  Activate(_requirementsContainer, false);
  if (!entry) return;
  if (_spellIcon) _spellIcon->SetSprite(entry->Value().Icon());
  if (_spellBackgroundImage)
    _spellBackgroundImage->SetColor(entry->Value().IsPassive() ? GameSettings::PassiveSpellBackgroundColor()
                                                               : GameSettings::ActiveSpellBackgroundColor());
}

void TowerSpell::OnEnable() {
  Refresh();
  if (_buySpellButton) _buySpellButton->Click.Add(this, &TowerSpell::BuySpellButtonOnClick);
  if (_openSpellInformationButton) _openSpellInformationButton->Click.Add(this, &TowerSpell::InformationButtonOnClick);
  if (_spellSelector) _spellSelector->State().Changed.Add(this, &TowerSpell::SelectorOnChanged);
  GameData::Tower::SelectedSpellType().Changed.Add(this, &TowerSpell::SelectedSpellTypeOnChanged);
  _listening = true;
  // Changed tells only of later changes, so the handler is run by hand to catch a selection made
  // while the card was disabled.
  SelectedSpellTypeOnChanged(GameData::Tower::SelectedSpellType().Value());
}

void TowerSpell::OnDisable() {
  if (!_listening) return;
  _listening = false;
  if (_buySpellButton) _buySpellButton->Click.Remove(this, &TowerSpell::BuySpellButtonOnClick);
  if (_openSpellInformationButton)
    _openSpellInformationButton->Click.Remove(this, &TowerSpell::InformationButtonOnClick);
  if (_spellSelector) _spellSelector->State().Changed.Remove(this, &TowerSpell::SelectorOnChanged);
  GameData::Tower::SelectedSpellType().Changed.Remove(this, &TowerSpell::SelectedSpellTypeOnChanged);
}

void TowerSpell::Refresh() {
  if (!_spellData) {
    Activate(_availableBackground, false);
    Activate(_unavailableBackground, true);
    Activate(_buySpellButton ? Ref<GameObject>(&_buySpellButton->GetGameObject()) : Ref<GameObject>(), false);
    Activate(_spellSelector ? Ref<GameObject>(&_spellSelector->GetGameObject()) : Ref<GameObject>(), false);
    return;
  }
  // A spell available from level 3 is locked while the tower stands at 2 and open once it reaches
  // 3.
  const bool locked = _spellData->Value().LevelAvailability() > GameData::Tower::CurrentLevel().Value().Decoded();
  Activate(_availableBackground, !locked);
  Activate(_unavailableBackground, locked);
  const bool acquired = GameData::Tower::GetSpellAcquisitionState(_spellData->Key());
  if (_buySpellButton) _buySpellButton->GetGameObject().SetActive(!acquired);
  if (_spellSelector) _spellSelector->GetGameObject().SetActive(acquired);
  if (_priceLabel) _priceLabel->SetText(std::to_string(_spellData->Value().Price()));
}

void TowerSpell::SelectedSpellTypeOnChanged(std::optional<SpellType> selected) {
  if (!_spellData || !_spellSelector) return;
  const bool on = selected && *selected == _spellData->Key();
  // Names its own handler to be skipped: when another spell is chosen this switch goes off, and
  // SelectorOnChanged would take that for a click and clear the new selection.
  _spellSelector->State().ChangeValueIgnoringCallback(on, this, &TowerSpell::SelectorOnChanged);
}

void TowerSpell::SelectorOnChanged(ToggleComponent& /*toggle*/, bool isOn) {
  if (!_spellData) return;
  CharacterController* hero = GameController::PlayerCharacter();
  // Comes before both branches, so that a new choice replaces the hero's spell instead of adding
  // to it. With no hero about, the selection is still stored.
  if (hero) hero->RemoveScroll();
  if (!isOn) {
    GameData::Tower::SelectedSpellType().SetValue(std::nullopt);
    return;
  }
  GameData::Tower::SelectedSpellType().SetValue(_spellData->Key());
  if (hero) hero->PickUpScroll(*_spellData);
}

void TowerSpell::BuySpellButtonOnClick(ButtonComponent& /*button*/) {
  if (!_spellData) return;
  const int price = _spellData->Value().Price();
  const int stars = static_cast<int32_t>(GameData::Resources::Stars());
  // Exactly enough will do: 50 stars buy a spell priced 50 and leave 0, while 49 change nothing
  // and bring up the screen for stars.
  if (stars < price) {
    NotEnoughCrownsScreen::Instance().Appear(ResourceType::Stars);
    return;
  }
  GameData::Resources::Stars().SetValue(stars - price);
  GameData::Tower::SetSpellAcquisitionState(_spellData->Key(), true);
  // Makes the same swap as Refresh, which otherwise runs only on enabling. The bought spell is not
  // selected until its switch is turned on.
  if (_buySpellButton) _buySpellButton->GetGameObject().SetActive(false);
  if (_spellSelector) _spellSelector->GetGameObject().SetActive(true);
}

void TowerSpell::InformationButtonOnClick(ButtonComponent& /*button*/) {
  // The coming-soon card has no spell to tell about.
  if (!_spellData) return;
  if (UIController* director = UIController::Instance(); director && director->TowerSpellInformationWindow())
    director->TowerSpellInformationWindow()->Show(_spellData->Value());
}

}  // namespace korvath
