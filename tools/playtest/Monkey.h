#pragma once

namespace korvath {

class GameProcess;

/// For `seconds` of game time, what a restless child does to a phone: taps anywhere, drags, back keys, turns
/// the screen and jumps the clock. Every choice comes from the playtest's seed.
void Monkey(GameProcess& game, double seconds);

}  // namespace korvath
