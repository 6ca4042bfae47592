/*
 * Builds one tower level's spell cards and sells the step to the next level for stars. SetLevel
 * fills the block once, and OnEnable then compares that level with the built one to set the cover
 * and the build button. A purchase writes the tower's current level, and that change is what other
 * screens react to.
 */
#include "windows/tower/TowerLevelBlock.h"

#include "core/data/GameDataResources.h"
#include "core/data/GameDataTower.h"
#include "core/texts/TextLocalizator.h"
#include "platform/canvas/Label.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Fields.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "ui/ButtonComponent.h"
#include "windows/NotEnoughCrownsScreen.h"
#include "windows/tower/TowerSpell.h"

namespace korvath {

KORVATH_COMPONENT(TowerLevelBlock);

void TowerLevelBlock::Describe(Fields& fields) {
  Component::Describe(fields);
  fields("_levelTitleLabel", _levelTitleLabel);
  fields("_content", _content);
  fields("_foreground", _foreground);
  fields("_buildButton", _buildButton);
  fields("_upgradePriceLabel", _upgradePriceLabel);
  fields("_towerSpellTemplate", _towerSpellTemplate);
}

// Levels count from 0 while titles and spell lists count from 1: block 2 is titled 3 and lists the
// spells of level 3. Each call adds cards without removing earlier ones, so call it once, before
// the block is enabled, as OnEnable reads the level.
void TowerLevelBlock::SetLevel(int level) {
  _level = level;
  if (_levelTitleLabel) _levelTitleLabel->SetParams({level + 1});
  if (level >= GameData::Tower::MaxLevel()) {
    // The null entry makes the single card that announces the top level, which has no price.
    AddCard(nullptr);
    return;
  }
  for (const SpellsData::DictionaryElement* entry : SpellsData::GetTowerLevelSpellsData(level + 1)) AddCard(entry);
  if (_upgradePriceLabel) _upgradePriceLabel->SetText(std::to_string(GameData::Tower::GetLevelUpgradePrice(level)));
}

void TowerLevelBlock::AddCard(const SpellsData::DictionaryElement* entry) {
  if (!_towerSpellTemplate || !_content) return;
  GameObject& card = Instantiate(_towerSpellTemplate->GetGameObject(), std::nullopt, &_content->GetTransform(), false);
  card.SetActive(false);
  card.GetComponent<TowerSpell>()->SetSpellData(entry);
  if (entry) {
    card.SetName(entry->Value().Name().key);
    // Free spells count as acquired as soon as their card is made, whatever level the tower has
    // reached.
    if (entry->Value().Price() == 0) GameData::Tower::SetSpellAcquisitionState(entry->Key(), true);
  } else {
    card.SetName("Untitled");
  }
  card.SetActive(true);
  // Repeated after each card so that the cover stays last among its siblings.
  if (_foreground) _foreground->GetTransform().SetAsLastSibling();
}

void TowerLevelBlock::OnEnable() {
  if (_buildButton) _buildButton->Click.Add(this, &TowerLevelBlock::BuildButtonOnClick);
  _listening = true;
  const int built = GameData::Tower::CurrentLevel().Value().Decoded();
  // With 2 levels built, blocks 0 and 1 are open, block 2 is covered with a build button, and
  // higher blocks are covered without one.
  if (_foreground) _foreground->SetActive(built <= _level);
  if (_buildButton) _buildButton->GetGameObject().SetActive(built == _level && _level < GameData::Tower::MaxLevel());
}

void TowerLevelBlock::OnDisable() {
  if (_listening && _buildButton) _buildButton->Click.Remove(this, &TowerLevelBlock::BuildButtonOnClick);
  _listening = false;
}

void TowerLevelBlock::BuildButtonOnClick(ButtonComponent& /*button*/) {
  const int built = GameData::Tower::CurrentLevel().Value().Decoded();
  const int price = GameData::Tower::GetLevelUpgradePrice(built);
  const int stars = static_cast<int32_t>(GameData::Resources::Stars());
  if (stars < price) {
    NotEnoughCrownsScreen::Instance().Appear(ResourceType::Stars);
    return;
  }
  GameData::Resources::Stars().SetValue(stars - price);
  if (_foreground) _foreground->SetActive(false);
  // Written last, after payment and cover are settled, because TowerScreen answers this change by
  // hiding itself.
  GameData::Tower::CurrentLevel().SetValue(SecureInt32(built + 1));
}

}  // namespace korvath
