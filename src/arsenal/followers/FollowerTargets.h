#pragma once

namespace korvath {

class Collider2D;
class Monster;

/// What a companion or its shot may hit: a monster on one of the two monster layers.
namespace FollowerTargets {
/// The monster behind `other`, dead or alive, or null.
Monster* MonsterOf(const Collider2D& other);
/// The monster behind `other` when it is alive, or null.
Monster* LiveMonsterOf(const Collider2D& other);
}  // namespace FollowerTargets

}  // namespace korvath
