#pragma once
#include "core/SingletonResourcesAsset.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Sprite;

/// The monsters' designer table: the gift-box looks that a santa hero's kills turn into.
class MonstersData final : public SingletonResourcesAsset<MonstersData> {
 public:
  static Sprite* GiftBoxSprite();
  static Sprite* BigGiftBoxSprite();

  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> _giftBoxSprite;
  Ref<Sprite> _bigGiftBoxSprite;
};

}  // namespace korvath
