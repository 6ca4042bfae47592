/*
 * Keeps the spell tower's progress in the store and works out prices and spell draws from it. The
 * level and the selected spell are observables that are loaded once and written back by a handler
 * on their Changed event, while power and the acquisition flags are read from Storage on each
 * call. Changes to level, power and acquired spells also call MarkProgressUpdated after storing; a
 * change of the selected spell does not.
 */
#include "core/data/GameDataTower.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/PlayerPrefs.h"
#include "core/data/GameDataStorage.h"
#include "core/settings/GameSettings.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"

namespace korvath {
namespace {

// AvailableSpellTypes returns spells in this order, and a type left out of the table is skipped by
// both bulk functions below.
constexpr std::array _spellTypes = {
    SpellType::MagicSword,       SpellType::MagicSpear, SpellType::Dive,           SpellType::Carnage,
    SpellType::DragonBreath,     SpellType::Mjolnir,    SpellType::GreatHelm,      SpellType::MagicShield,
    SpellType::DragonStorm,      SpellType::SoulEater,  SpellType::GreatHammer,    SpellType::OrbOfVoid,
    SpellType::SharpStar,        SpellType::FireFly,    SpellType::StormButterfly, SpellType::FireCrystal,
    SpellType::ArmageddonSphere,
};

// The key contains the enum's number, so renumbering SpellType would attach stored flags to other
// spells.
std::string AcquiredKey(SpellType spell) { return fmt::format("IsSpell{}Acquired", static_cast<int>(spell)); }

}  // namespace

std::span<const SpellType> GameData::Tower::SpellTypes() { return _spellTypes; }

int GameData::Tower::MaxLevel() { return static_cast<int>(GameSettings::TowerLevelUpgradePrices().size()); }

ObservableSecureInt32& GameData::Tower::CurrentLevel() {
  static ObservableSecureInt32* _currentLevel = [] {
    auto* made = new ObservableSecureInt32(SecureInt32(Storage::GetInt("SpellTowerLevel", 0)));
    // The handler is added after the stored level has been loaded, so loading does not write it
    // back. The object is never deleted, which keeps the returned reference valid until the
    // program ends.
    made->Changed.Add(+[](SecureInt32 value) {
      Storage::Set("SpellTowerLevel", value.Decoded());
      MarkProgressUpdated();
    });
    return made;
  }();
  return *_currentLevel;
}

int GameData::Tower::GetLevelUpgradePrice(int level) {
  // With three prices the levels 0, 1 and 2 have one, and asking at level 3, the maximum, takes
  // this branch.
  if (level < 0 || level >= MaxLevel()) {
    Log::Error("Tower level {0} is unset", level);
    return 0;
  }
  return GameSettings::TowerLevelUpgradePrices()[static_cast<size_t>(level)];
}

SecureInt32 GameData::Tower::Power() { return Storage::GetInt("SpellTowerPower", 1); }
void GameData::Tower::SetPower(SecureInt32 value) {
  Storage::Set("SpellTowerPower", value.Decoded());
  MarkProgressUpdated();
}
// The price grows in step with power: at an increment of 100, power 1 costs 100 and power 3 costs
// 300.
SecureInt32 GameData::Tower::PowerUpgradePrice() {
  return Power() * SecureInt32(GameSettings::TowerPowerUpgradePriceIncrement());
}

std::vector<SpellType> GameData::Tower::AvailableSpellTypes() {
  std::vector<SpellType> acquired;
  for (SpellType spell : _spellTypes)
    if (GetSpellAcquisitionState(spell)) acquired.push_back(spell);
  return acquired;
}
// Replaces the whole set, as spells missing from the argument are stored as not acquired.
void GameData::Tower::SetAvailableSpellTypes(std::span<const SpellType> spells) {
  for (SpellType spell : _spellTypes)
    SetSpellAcquisitionState(spell, std::find(spells.begin(), spells.end(), spell) != spells.end());
}

bool GameData::Tower::GetSpellAcquisitionState(SpellType spellType) {
  return Storage::GetBoolean(AcquiredKey(spellType), false);
}
void GameData::Tower::SetSpellAcquisitionState(SpellType spellType, bool value) {
  Storage::Set(AcquiredKey(spellType), value);
  MarkProgressUpdated();
}

Observable<std::optional<SpellType>>& GameData::Tower::SelectedSpellType() {
  static auto* _selectedSpellType = [] {
    const int stored = PlayerPrefs::GetInt("SelectedSpellType", -1);
    auto* made =
        new Observable<std::optional<SpellType>>(stored == -1 ? std::nullopt : std::optional(SpellType(stored)));
    made->Changed.Add(+[](std::optional<SpellType> value) {
      PlayerPrefs::SetInt("SelectedSpellType", value ? static_cast<int>(*value) : -1);
    });
    return made;
  }();
  return *_selectedSpellType;
}

const SpellsData::DictionaryElement* GameData::Tower::GetRandomAvailableSpellData() {
  std::vector<const SpellsData::DictionaryElement*> available;
  // The current level is included, so level 0 already offers its spells. An entry listed at
  // several levels is added once, which keeps the chances equal.
  for (int level = 0; level <= CurrentLevel().Value().Decoded(); ++level)
    for (const SpellsData::DictionaryElement* entry : SpellsData::GetTowerLevelSpellsData(level))
      if (std::find(available.begin(), available.end(), entry) == available.end() &&
          GetSpellAcquisitionState(entry->Key()))
        available.push_back(entry);
  if (available.empty()) return nullptr;
  // Relies on Range leaving out its upper bound: three entries need an index from 0 to 2.
  return available[static_cast<size_t>(Random::Range(0, static_cast<int>(available.size())))];
}

}  // namespace korvath
