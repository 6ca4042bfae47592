#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/ResourceType.h"
#include "core/SingletonResourcesAsset.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Sprite;

/// One entry of the shop's catalogue: what it gives, how much, and its price in crowns (an entry that gives
/// crowns has none: it is granted free on the tap).
class ShopItemDescription {
 public:
  ShopItemDescription() = default;
  ShopItemDescription(std::string productId, korvath::ResourceType resourceType, int resourceCount, int price)
      : _productId(std::move(productId)), _resourceType(resourceType), _resourceCount(resourceCount), _price(price) {}

  const std::string& ProductId() const { return _productId; }
  korvath::ResourceType ResourceType() const { return _resourceType; }
  int ResourceCount() const { return _resourceCount; }
  int Price() const { return _price; }
  Sprite* ProductImage() const { return _productImage.Get(); }
  glm::vec2 ProductImageSize() const { return _productImageSize; }
  bool GivesCrowns() const { return _resourceType == korvath::ResourceType::Crowns; }

  void Describe(Fields& fields);

 private:
  std::string _productId;
  korvath::ResourceType _resourceType = korvath::ResourceType::Coins;
  int _resourceCount = 1;
  int _price = 0;
  Ref<Sprite> _productImage;
  glm::vec2 _productImageSize{100, 100};
};

/// The shop's catalogue (content/tables/ShopItems.xml), in display order.
class ShopItems final : public SingletonResourcesAsset<ShopItems> {
 public:
  static const std::vector<ShopItemDescription>& Data();

  void Describe(Fields& fields) override;

 private:
  std::vector<ShopItemDescription> _data;
};

}  // namespace korvath
