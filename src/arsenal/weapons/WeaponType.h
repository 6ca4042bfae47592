/*
 * Defines the weapon kinds and, beside them, the text for each one. The enum and the table are
 * separate lists, so a new kind has to be entered in both.
 */
#pragma once
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// The one list of weapon kinds: a weapon's type, the tag a hit carries and what a chest holds.
enum class WeaponType {
  // Stands for no real weapon: the palette makes no slot for it.
  None = 0,
  // The numbers are written out, so moving a line doesn't change the value of a kind.
  Sword = 1,
  Bomb = 2,
  Axe = 3,
  Knives = 4,
  Flail = 5,
  Hammer = 6,
  Lance = 7,
  ThrowingSpears = 8,
  Shurikens = 9,
  Rockets = 10,
  Pistol = 11,
  Blunderbuss = 12,
  Cannon = 13,
  Scythe = 14,
  StakeGun = 15,
};

// Specialises the name table for this enum; each text is spelled exactly like its enumerator.
template <>
struct EnumNames<WeaponType> {
  static constexpr std::pair<const char*, WeaponType> values[] = {
      {"None", WeaponType::None},
      {"Sword", WeaponType::Sword},
      {"Bomb", WeaponType::Bomb},
      {"Axe", WeaponType::Axe},
      {"Knives", WeaponType::Knives},
      {"Flail", WeaponType::Flail},
      {"Hammer", WeaponType::Hammer},
      {"Lance", WeaponType::Lance},
      {"ThrowingSpears", WeaponType::ThrowingSpears},
      {"Shurikens", WeaponType::Shurikens},
      {"Rockets", WeaponType::Rockets},
      {"Pistol", WeaponType::Pistol},
      {"Blunderbuss", WeaponType::Blunderbuss},
      {"Cannon", WeaponType::Cannon},
      {"Scythe", WeaponType::Scythe},
      {"StakeGun", WeaponType::StakeGun},
  };
};

}  // namespace korvath
