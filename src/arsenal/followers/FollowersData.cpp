/*
 * Describes the companions' catalogue to the content loader and answers searches in it. The
 * searches walk the entries from the front through Elements, so the earliest fitting entry wins,
 * and a missing catalogue acts like an empty one.
 */
#include "arsenal/followers/FollowersData.h"

#include "arsenal/followers/Follower.h"
#include "core/data/GameDataFollowers.h"
#include "level/LevelBlock.h"
#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/graphics/Sprite.h"

namespace korvath {

KORVATH_TABLE(FollowersData);

void FollowersData::DataContainer::Describe(Fields& fields) {
  fields("Icon", _icon);
  fields("Name", _name);
  fields("Phase", _phase);
  fields("RescueBlock", _rescueBlock).Optional();
  fields("IntroBlock", _introBlock).Optional();
  fields("Follower", _follower);
  fields("FollowerSaveDistance", _followerSaveDistance).AtLeast(-1);
  fields("IconProgressView", _iconProgressView);
  fields("IconButton", _iconButton);
  fields("Price", _price).AtLeast(0);
}

void FollowersData::DictionaryElement::Describe(Fields& fields) {
  fields("Key", _key);
  // The value describes itself into the same fields, so its entries stand beside the key and not
  // in a nested group.
  _value.Describe(fields);
}

void FollowersData::Describe(Fields& fields) { fields("_data", _data).NotEmpty(); }

const std::vector<FollowersData::DictionaryElement>& FollowersData::Elements() {
  // The function returns a reference, so the empty result needs a list that outlives the call.
  static const std::vector<DictionaryElement> none;
  const FollowersData* catalogue = Instance();
  return catalogue ? catalogue->_data : none;
}

// The result points into the catalogue's own list; it is not a copy and holds only as long as that
// list is unchanged.
const FollowersData::DictionaryElement* FollowersData::GetElement(
    const std::function<bool(const DictionaryElement&)>& predicate) {
  for (const DictionaryElement& element : Elements())
    if (predicate(element)) return &element;
  return nullptr;
}

const FollowersData::DictionaryElement* FollowersData::FirstMissing() {
  // Availability is asked at each call, so the answer moves on as soon as a follower becomes
  // available.
  return GetElement(
      [](const DictionaryElement& element) { return !GameData::Followers::GetIsFollowerAvailable(element.Key()); });
}

}  // namespace korvath
