#pragma once
#include <functional>

namespace korvath {

/// What a routine waits for before it calls its action.
///
/// - `Seconds`: game time (scaled; it does not elapse at time scale 0, slow motion stretches it);
/// - `RealSeconds`: unscaled time;
/// - `Frames(n)`: the routines step of the n-th next frame (after the components' Update);
/// - `EndOfFrame`: the end of the current frame, after drawing;
/// - `FixedStep`: after the next physics step;
/// - `Until(condition)`: the first routines step at which the condition holds.
/// Seconds or frames of 0 or less do not wait: the action runs inside the call that starts the routine.
struct Wait {
  enum class Kind { Seconds, RealSeconds, Frames, EndOfFrame, FixedStep, Until };

  static Wait Seconds(float seconds) { return {Kind::Seconds, seconds, 0, {}}; }
  static Wait RealSeconds(float seconds) { return {Kind::RealSeconds, seconds, 0, {}}; }
  static Wait Frames(int frames) { return {Kind::Frames, 0, frames, {}}; }
  static Wait NextFrame() { return Frames(1); }
  static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, 0, {}}; }
  static Wait FixedStep() { return {Kind::FixedStep, 0, 0, {}}; }
  static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0, 0, std::move(condition)}; }

  /// Whether it is over before it starts.
  bool Immediate() const {
    return ((kind == Kind::Seconds || kind == Kind::RealSeconds) && seconds <= 0) ||
           (kind == Kind::Frames && frames <= 0);
  }

  Kind kind;
  float seconds;
  int frames;
  std::function<bool()> condition;
};

}  // namespace korvath
