#pragma once

namespace korvath {

class Collider2D;
class Monster;

/// What a melee hit area touched: a monster on one of the monster layers, or else a barrel that is sent "Trig"
/// (then the result is null). A touched object on a monster layer without a `Monster` is ignored.
Monster* MeleeHitArea(Collider2D& other);

}  // namespace korvath
