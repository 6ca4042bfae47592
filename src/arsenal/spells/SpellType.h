/*
 * Numbers the scroll spells and pairs each number with its text name, so that code can use the
 * enum while content refers to a spell by name.
 */
#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The scroll spells. The numbers are stored (there is no 16).
enum class SpellType {
  MagicSword = 1,
  MagicSpear = 2,
  Dive = 3,
  Carnage = 4,
  DragonBreath = 5,
  Mjolnir = 6,
  GreatHelm = 7,
  MagicShield = 8,
  DragonStorm = 9,
  SoulEater = 10,
  GreatHammer = 11,
  OrbOfVoid = 12,
  SharpStar = 13,
  FireFly = 14,
  StormButterfly = 15,
  // Continues at 17, since 16 is left out; closing the gap would make stored numbers mean another
  // spell.
  FireCrystal = 17,
  ArmageddonSphere = 18,
};

template <>
struct EnumNames<SpellType> {
  // Has one pair for each enumerator. A new spell needs its line here as well as its number above,
  // or it has no text name.
  static constexpr std::pair<const char*, SpellType> values[] = {
      {"MagicSword", SpellType::MagicSword},
      {"MagicSpear", SpellType::MagicSpear},
      {"Dive", SpellType::Dive},
      {"Carnage", SpellType::Carnage},
      {"DragonBreath", SpellType::DragonBreath},
      {"Mjolnir", SpellType::Mjolnir},
      {"GreatHelm", SpellType::GreatHelm},
      {"MagicShield", SpellType::MagicShield},
      {"DragonStorm", SpellType::DragonStorm},
      {"SoulEater", SpellType::SoulEater},
      {"GreatHammer", SpellType::GreatHammer},
      {"OrbOfVoid", SpellType::OrbOfVoid},
      {"SharpStar", SpellType::SharpStar},
      {"FireFly", SpellType::FireFly},
      {"StormButterfly", SpellType::StormButterfly},
      {"FireCrystal", SpellType::FireCrystal},
      {"ArmageddonSphere", SpellType::ArmageddonSphere},
  };
};

}  // namespace korvath
