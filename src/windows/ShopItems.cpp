/*
 * Names the fields of a shop entry and of the table that holds them, and gives shared read access
 * to the entries through Data.
 */
#include "windows/ShopItems.h"

#include "platform/content/Fields.h"
#include "platform/content/Tables.h"
#include "platform/graphics/Sprite.h"

namespace korvath {

KORVATH_TABLE(ShopItems);

void ShopItemDescription::Describe(Fields& fields) {
  fields("_productId", _productId).NotEmpty();
  fields("_resourceType", _resourceType);
  fields("_resourceCount", _resourceCount).AtLeast(1);
  fields("_price", _price).AtLeast(0);
  fields("_productImage", _productImage);
  fields("_productImageSize", _productImageSize);
}

void ShopItems::Describe(Fields& fields) { fields("_data", _data); }

const std::vector<ShopItemDescription>& ShopItems::Data() {
  // Static, so the returned reference outlives the call; without a table, callers simply get an
  // empty list.
  static const std::vector<ShopItemDescription> none;
  const ShopItems* table = Instance();
  return table ? table->_data : none;
}

}  // namespace korvath
