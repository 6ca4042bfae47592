/*
 * Describes the spell catalogue's fields to the content reader and answers lookups in it by spell
 * type or tower level. Both lookups walk the list in order and hand out pointers into the
 * catalogue's own vector, so these hold only while that vector stays unchanged.
 */
#include "arsenal/spells/SpellsData.h"

#include "arsenal/spells/Scroll.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/graphics/Sprite.h"

namespace korvath {

KORVATH_TABLE(SpellsData);

void SpellsData::DataContainer::Describe(Fields& fields) {
  fields("Icon", _icon);
  fields("Name", _name);
  fields("LevelAvailability", _levelAvailability).AtLeast(0);
  fields("EnergyConsumption", _energyConsumption).AtLeast(0);
  fields("EnergyCapacity", _energyCapacity).AtLeast(0);
  fields("CastTime", _castTime).AtLeast(0);
  fields("Scroll", _scroll);
  fields("Damage", _damage).AtLeast(0);
  fields("IsPassive", _isPassive);
  fields("Price", _price).AtLeast(0);
}

void SpellsData::DictionaryElement::Describe(Fields& fields) {
  fields("Key", _key);
  // The value describes itself into the same Fields, so Icon, Name and the rest sit beside Key
  // rather than one level deeper.
  _value.Describe(fields);
}

void SpellsData::Describe(Fields& fields) { fields("_data", _data).NotEmpty(); }

const SpellsData::DictionaryElement* SpellsData::GetElementBySpellType(SpellType type) {
  const SpellsData* catalogue = Instance();
  if (!catalogue) return nullptr;
  for (const DictionaryElement& element : catalogue->_data)
    if (element.Key() == type) return &element;
  return nullptr;
}

// Matches the level exactly: asking for 3 leaves out the entries of levels 1 and 2. Without a
// catalogue the list is empty.
std::vector<const SpellsData::DictionaryElement*> SpellsData::GetTowerLevelSpellsData(int towerLevel) {
  std::vector<const DictionaryElement*> found;
  if (const SpellsData* catalogue = Instance())
    for (const DictionaryElement& element : catalogue->_data)
      if (element.Value().LevelAvailability() == towerLevel) found.push_back(&element);
  return found;
}

}  // namespace korvath
