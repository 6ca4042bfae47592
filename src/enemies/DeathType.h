/*
 * Gives each cause of a monster's death its own bit, so that causes combine into filter masks, and
 * supplies the operators and the name table for them. The operators go through int32_t because a
 * scoped enum has no bitwise operators of its own. A cause belongs to a mask when the two joined
 * by & differ from Undefined.
 */
#pragma once
#include <cstdint>
#include <utility>

#include "core/EnumText.h"

namespace korvath {

/// What killed a monster, as bit flags; `Weapon` and `Any` are masks for the objectives' filters. Note that the
/// order of the weapon bits is not the order of `WeaponType`.
enum class DeathType : int32_t {
  Undefined = 0,
  TnT = 1,
  Sword = 2,
  Axe = 4,
  Knife = 8,
  Bomb = 16,
  Abyss = 32,
  Windmill = 64,
  Flail = 128,
  Hammer = 256,
  Lance = 512,
  ThrowingSpears = 1024,
  Shurikens = 2048,
  Rockets = 4096,
  Pistol = 8192,
  Blunderbuss = 16384,
  Cannon = 32768,
  Scythe = 65536,
  StakeGun = 131072,
  // All eighteen bits except TnT, Abyss and Windmill: 262143 - (1 + 32 + 64) = 262046. A new
  // weapon bit has to be added to both masks by hand.
  Weapon = 262046,
  Any = 262143,
};

constexpr DeathType operator|(DeathType a, DeathType b) {
  return static_cast<DeathType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr DeathType operator&(DeathType a, DeathType b) {
  return static_cast<DeathType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

template <>
struct EnumNames<DeathType> {
  // Repeats the enum by hand, so a new value needs its own row here.
  static constexpr std::pair<const char*, DeathType> values[] = {
      {"Undefined", DeathType::Undefined},
      {"TnT", DeathType::TnT},
      {"Sword", DeathType::Sword},
      {"Axe", DeathType::Axe},
      {"Knife", DeathType::Knife},
      {"Bomb", DeathType::Bomb},
      {"Abyss", DeathType::Abyss},
      {"Windmill", DeathType::Windmill},
      {"Flail", DeathType::Flail},
      {"Hammer", DeathType::Hammer},
      {"Lance", DeathType::Lance},
      {"ThrowingSpears", DeathType::ThrowingSpears},
      {"Shurikens", DeathType::Shurikens},
      {"Rockets", DeathType::Rockets},
      {"Pistol", DeathType::Pistol},
      {"Blunderbuss", DeathType::Blunderbuss},
      {"Cannon", DeathType::Cannon},
      {"Scythe", DeathType::Scythe},
      {"StakeGun", DeathType::StakeGun},
      {"Weapon", DeathType::Weapon},
      {"Any", DeathType::Any},
  };
};

}  // namespace korvath
