#pragma once
#include <optional>
#include <span>
#include <vector>

#include "arsenal/spells/SpellType.h"
#include "arsenal/spells/SpellsData.h"
#include "core/Observable.h"
#include "core/SecureInt32.h"
#include "core/data/GameData.h"

namespace korvath {

/// The spell tower: its built levels and power, which spells are acquired, the chosen tower spell, and the prices
/// of the next level and of more power.
class GameData::Tower {
 public:
  /// Every spell type, ascending.
  static std::span<const SpellType> SpellTypes();
  /// The number of levels the settings price.
  static int MaxLevel();
  static ObservableSecureInt32& CurrentLevel();
  /// Stars to build level `level`; 0 (and an error line) outside the price list.
  static int GetLevelUpgradePrice(int level);
  static SecureInt32 Power();
  static void SetPower(SecureInt32 value);
  static SecureInt32 PowerUpgradePrice();

  static std::vector<SpellType> AvailableSpellTypes();
  static void SetAvailableSpellTypes(std::span<const SpellType> spells);
  static bool GetSpellAcquisitionState(SpellType spellType);
  static void SetSpellAcquisitionState(SpellType spellType, bool value);
  /// None stored as -1.
  static Observable<std::optional<SpellType>>& SelectedSpellType();
  /// One acquired spell of the tower levels 0 up to the current one, drawn uniformly; null when there is none.
  static const SpellsData::DictionaryElement* GetRandomAvailableSpellData();
};

}  // namespace korvath
