#pragma once
#include <string>
#include <vector>

#include "core/Money.h"
#include "level/WorldName.h"
#include "platform/content/TextKey.h"
#include "platform/scene/Ref.h"
#include "windows/LockedChestRarity.h"

namespace korvath {

class Fields;
class CharacterController;
class GameObject;
class Sprite;

/// What one kind of locked chest is: its titles and picture, the price and time of its unlock, what it gives,
/// and the values with which the in-level spawner places it. Authored in the `LockedChestsDescriptions` table.
class LockedChestDescription {
 public:
  LockedChestRarity Type() const { return _type; }
  const TextKey& Title() const { return _title; }
  const TextKey& TitleShort() const { return _titleShort; }
  const Ref<Sprite>& ChestSprite() const { return _chestSprite; }
  /// The in-level chest that the spawner places for this kind.
  const Ref<GameObject>& ChestTemplate() const { return _chestTemplate; }
  /// Coins for the ordinary kinds, trophies for the tournament's chest.
  const Money& UnlockPrice() const { return _unlockPrice; }
  /// Seconds on the clock that resists changes of the device's time.
  float UnlockTime() const { return _unlockTime; }
  /// Stars given on opening, and once more when the helmet drawn is owned already.
  int StarsCount() const { return _starsCount; }
  /// Seconds: the spawner's time scale for this kind.
  int SpawnDelay() const { return _spawnDelay; }
  /// Percent, 0 to 100: the spawner's weight cap, and the tutorial chest's chance.
  float SpawnProbability() const { return _spawnProbability; }
  /// The spawn factor of the round's current phase; it follows the phase without any other call.
  float PhaseCoef() const;
  /// The spawn factor of a round phase; 0 for a phase the table has none for.
  float PhaseCoef(int phase) const;
  const std::string& OpenAnimation() const { return _openAnimation; }
  korvath::WorldName WorldName() const { return _worldName; }

  /// The helmets this chest can give, also shown as its content row.
  const std::vector<Ref<CharacterController>>& Helmets() const { return _helmets; }
  /// One of the helmets the player has not collected (one held only for a test drive counts as not collected),
  /// drawn uniformly; when every one is collected, any of them. Empty when the chest lists none.
  Ref<CharacterController> TryGetNewHelmet() const;
  /// Any of the helmets, drawn uniformly, owned ones included. Empty when the chest lists none.
  Ref<CharacterController> GetRandomHelmet() const;

  void Describe(Fields& fields);

 private:
  LockedChestRarity _type = LockedChestRarity::Common;
  TextKey _title;
  TextKey _titleShort;
  Ref<Sprite> _chestSprite;
  Ref<GameObject> _chestTemplate;
  Money _unlockPrice;
  float _unlockTime = 0;
  std::vector<Ref<CharacterController>> _helmets;
  int _starsCount = 0;
  int _spawnDelay = 0;
  float _spawnProbability = 0;
  std::vector<float> _phaseSpawnCoefs;
  std::string _openAnimation;
  korvath::WorldName _worldName = korvath::WorldName::Summerland;
};

}  // namespace korvath
