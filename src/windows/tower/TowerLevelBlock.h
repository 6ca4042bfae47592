#pragma once
#include "arsenal/spells/SpellsData.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace korvath {

class ButtonComponent;
class GameObject;
class Label;
class TextLocalizator;
class TowerSpell;

/// One level of the spell tower on its screen: its title, a card for each spell it offers, a cover over the cards
/// until it is built, and on the next level to build its price and the build button. The top level is only
/// announced.
class TowerLevelBlock final : public Component {
 public:
  int Level() const { return _level; }
  void SetLevel(int level);
  ButtonComponent* BuildButton() const { return _buildButton.Get(); }

  void Describe(Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddCard(const SpellsData::DictionaryElement* entry);
  void BuildButtonOnClick(ButtonComponent& button);

  Ref<TextLocalizator> _levelTitleLabel;
  Ref<GameObject> _content;
  Ref<GameObject> _foreground;
  Ref<ButtonComponent> _buildButton;
  Ref<Label> _upgradePriceLabel;
  Ref<TowerSpell> _towerSpellTemplate;
  int _level = 0;
  bool _listening = false;
};

}  // namespace korvath
