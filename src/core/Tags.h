#pragma once
#include <string_view>

namespace korvath {

/// The object tags and names that code compares; content writes the same texts.
namespace Tags {
/// A plank the hero may run along but never slides down.
inline constexpr std::string_view Bridge = "Bridge";
/// Keeps its own colours in a world that tints the hero.
inline constexpr std::string_view IgnoreDayCycle = "IgnoreDayCycle";
inline constexpr std::string_view Monster = "Monster";
inline constexpr std::string_view Floor = "Floor";
inline constexpr std::string_view BossDeath = "BossDeath";
inline constexpr std::string_view BossStop = "BossStop";
/// A TNT barrel: hit areas send it "Trig", hand weapons "Detonate".
inline constexpr std::string_view Tnt = "Tnt";
/// A monster's raised shield: thrown axes bounce off it.
inline constexpr std::string_view Shield = "Shield";
/// An abyss trigger in lava: what falls in is drawn at the trigger's depth, under the lava.
inline constexpr std::string_view Lava = "Lava";
/// Kills by it are reported as windmill deaths.
inline constexpr std::string_view WindmillBlade = "WindmillBlade";
}  // namespace Tags

/// Object names that code compares.
namespace ObjectNames {
inline constexpr std::string_view BossDeath = "BossDeath";
inline constexpr std::string_view FallTrigger = "FallTrigger";
inline constexpr std::string_view Wall = "Wall";
}  // namespace ObjectNames

}  // namespace korvath
