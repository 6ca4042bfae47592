/*
 * Offers the two gift-box sprites through static getters that read the single table instance; both
 * return null when there is no instance, so callers have to allow for a missing sprite.
 */
#include "enemies/MonstersData.h"

#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/graphics/Sprite.h"

namespace korvath {

KORVATH_TABLE(MonstersData);

void MonstersData::Describe(Fields& fields) {
  fields("_giftBoxSprite", _giftBoxSprite);
  fields("_bigGiftBoxSprite", _bigGiftBoxSprite);
}

Sprite* MonstersData::GiftBoxSprite() {
  MonstersData* data = Instance();
  return data ? data->_giftBoxSprite.Get() : nullptr;
}

Sprite* MonstersData::BigGiftBoxSprite() {
  MonstersData* data = Instance();
  return data ? data->_bigGiftBoxSprite.Get() : nullptr;
}

}  // namespace korvath
