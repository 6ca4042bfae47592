#pragma once
#include <vector>

#include "arsenal/spells/SpellType.h"
#include "core/SingletonResourcesAsset.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Scroll;
class Sprite;

/// The spell catalogue (content/tables/SpellsData.xml): for each spell its icon, name, tower level, energy,
/// cast time, template, damage, whether it acts by itself, and its price in stars, in the tower's order.
class SpellsData final : public SingletonResourcesAsset<SpellsData> {
 public:
  struct DataContainer {
    Ref<korvath::Sprite> _icon;
    TextKey _name;
    int _levelAvailability = 0;
    int _energyConsumption = 1;
    int _energyCapacity = 1;
    float _castTime = 0.5f;
    Ref<korvath::Scroll> _scroll;
    float _damage = 1;
    bool _isPassive = false;
    int _price = 0;

    korvath::Sprite* Icon() const { return _icon.Get(); }
    const TextKey& Name() const { return _name; }
    int LevelAvailability() const { return _levelAvailability; }
    int EnergyConsumption() const { return _energyConsumption; }
    int EnergyCapacity() const { return _energyCapacity; }
    float CastTime() const { return _castTime; }
    korvath::Scroll* Scroll() const { return _scroll.Get(); }
    float Damage() const { return _damage; }
    bool IsPassive() const { return _isPassive; }
    int Price() const { return _price; }
    void Describe(Fields& fields);
  };
  struct DictionaryElement {
    SpellType _key = SpellType::MagicSword;
    DataContainer _value;
    SpellType Key() const { return _key; }
    const DataContainer& Value() const { return _value; }
    void Describe(Fields& fields);
  };

  /// The first entry of `type`, or null.
  static const DictionaryElement* GetElementBySpellType(SpellType type);
  /// The entries offered on tower level `towerLevel`, in catalogue order.
  static std::vector<const DictionaryElement*> GetTowerLevelSpellsData(int towerLevel);
  const std::vector<DictionaryElement>& Data() const { return _data; }

  void Describe(Fields& fields) override;

 private:
  std::vector<DictionaryElement> _data;
};

}  // namespace korvath
