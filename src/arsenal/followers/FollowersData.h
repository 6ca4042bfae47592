#pragma once
#include <functional>
#include <vector>

#include "arsenal/followers/FollowerType.h"
#include "core/SingletonResourcesAsset.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Ref.h"

namespace korvath {

class Follower;
class LevelBlock;
class Sprite;

/// The companions' catalogue (content/tables/FollowersData.xml), in the order every "first that fits" rule reads
/// it: for each follower its pictures, name, the phase it is rescued in, its rescue and intro blocks, the object
/// built for it, the score at which its rescue happens (-1: it has no rescue run) and its price in stars.
class FollowersData final : public SingletonResourcesAsset<FollowersData> {
 public:
  struct DataContainer {
    Ref<korvath::Sprite> _icon;
    TextKey _name;
    int _phase = 0;
    Ref<LevelBlock> _rescueBlock;
    Ref<LevelBlock> _introBlock;
    Ref<korvath::Follower> _follower;
    int _followerSaveDistance = -1;
    Ref<korvath::Sprite> _iconProgressView;
    Ref<korvath::Sprite> _iconButton;
    int _price = 0;

    korvath::Sprite* Icon() const { return _icon.Get(); }
    const TextKey& Name() const { return _name; }
    int Phase() const { return _phase; }
    LevelBlock* RescueBlock() const { return _rescueBlock.Get(); }
    LevelBlock* IntroBlock() const { return _introBlock.Get(); }
    korvath::Follower* Follower() const { return _follower.Get(); }
    int FollowerSaveDistance() const { return _followerSaveDistance; }
    korvath::Sprite* IconProgressView() const { return _iconProgressView.Get(); }
    korvath::Sprite* IconButton() const { return _iconButton.Get(); }
    int Price() const { return _price; }
    void Describe(Fields& fields);
  };
  struct DictionaryElement {
    FollowerType _key = FollowerType::Princess;
    DataContainer _value;
    FollowerType Key() const { return _key; }
    const DataContainer& Value() const { return _value; }
    void Describe(Fields& fields);
  };

  /// The first entry for which `predicate` holds, or null (also when the catalogue is missing).
  static const DictionaryElement* GetElement(const std::function<bool(const DictionaryElement&)>& predicate);
  /// The entries in catalogue order; empty when the catalogue is missing.
  static const std::vector<DictionaryElement>& Elements();
  /// The first entry whose follower is not available, or null: whom the next intro and progress bar show.
  static const DictionaryElement* FirstMissing();

  void Describe(Fields& fields) override;

 private:
  std::vector<DictionaryElement> _data;
};

}  // namespace korvath
