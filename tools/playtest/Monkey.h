#pragma once

namespace korvath {

class GameProcess;

/// For `seconds` of game time, what a restless child does to a phone: taps anywhere, drags, back keys, turns
/// the screen and jumps the clock. Every choice comes from the playtest's seed. It stops early when the game
/// quits by itself (the monkey found the quit dialog's yes) and answers the seconds it had left, else 0.
double Monkey(GameProcess& game, double seconds);

}  // namespace korvath
