#pragma once
#include "arsenal/spells/SpellsData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class CanvasImage;
class GameObject;
class Label;
class ToggleComponent;

/// One spell card of a tower level: the spell's icon, a button for its details, and either its price in stars
/// with a buy button or, once bought, the switch that makes it the hero's spell at every start. The coming-soon
/// card of the unbuildable top level has no spell.
class TowerSpell final : public Component {
 public:
  const SpellsData::DictionaryElement* SpellData() const { return _spellData; }
  void SetSpellData(const SpellsData::DictionaryElement* entry);

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();
  void BuySpellButtonOnClick(ButtonComponent& button);
  void InformationButtonOnClick(ButtonComponent& button);
  void SelectorOnChanged(ToggleComponent& toggle, bool isOn);
  void SelectedSpellTypeOnChanged(std::optional<SpellType> selected);

  Ref<CanvasImage> _spellIcon;
  Ref<ButtonComponent> _openSpellInformationButton;
  Ref<GameObject> _comingSoon;
  Ref<GameObject> _requirementsContainer;
  Ref<GameObject> _availableBackground;
  Ref<GameObject> _unavailableBackground;
  Ref<ToggleComponent> _spellSelector;
  Ref<ButtonComponent> _buySpellButton;
  Ref<Label> _priceLabel;
  Ref<CanvasImage> _spellBackgroundImage;
  const SpellsData::DictionaryElement* _spellData = nullptr;  // an entry of the catalogue, which outlives scenes
  bool _listening = false;
};

}  // namespace korvath
