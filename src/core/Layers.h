#pragma once

namespace korvath {

/// The physics layers whose meaning the code relies on; content names the same numbers in content/layers.xml.
namespace Layer {
/// Ground and walls: landing, wall slides.
inline constexpr int Ground = 8;
inline constexpr int Monster = 9;
/// Ground that is never a wall.
inline constexpr int Floor = 10;
/// Opened chests and gift boxes, which the hero passes through.
inline constexpr int OpenedChest = 12;
/// Triggers that kill the hero and monsters.
inline constexpr int Killer = 15;
inline constexpr int Hero = 16;
inline constexpr int MonsterAlt = 21;
/// Cuts grass.
inline constexpr int GrassCutter = 22;
/// The next hop off a balloon is stronger.
inline constexpr int Balloon = 23;
/// The pit under a block's gaps: a fall death.
inline constexpr int Abyss = 26;
/// A barrel's blast (never a weapon's); its bomb damage kills the hero.
inline constexpr int Blast = 27;
/// Triggers that kill monsters only.
inline constexpr int MonsterKiller = 28;
inline constexpr int Barrel = 29;
/// Triggers that kill the hero only.
inline constexpr int HeroKiller = 30;
}  // namespace Layer

}  // namespace korvath
