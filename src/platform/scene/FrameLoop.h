#pragma once
#include <functional>
#include <string>

namespace korvath {

class System;

/// Runs one frame: advances the clocks and calls the components, the routines and the systems in the frame's
/// order (see System). Frames are 1/60 s on every display; a longer one counts as Time::kMaxDeltaTime of game
/// time, while real time always advances by what truly passed. While a service's own view covers the game (see
/// ServiceScreen) a frame only lets real time pass, gives the view its input and real seconds, and draws.
class FrameLoop {
 public:
  static void Add(System& system, int order = 0);
  static void Remove(System& system);

  /// One frame, `realSeconds` after the previous one.
  static void RunFrame(double realSeconds);
  /// Moves every clock on by `seconds` without running a frame (the playtest's skip).
  static void SkipClocks(double seconds);
  /// Loads a scene at the end of this frame, after destruction: the objects not marked persistent go first.
  static void RequestSceneLoad(std::string name);

  static void ForEachSystem(const std::function<void(System&)>& visit);
  /// Back to frame 0 at time 0, systems kept (tests).
  static void ResetClocks();

 private:
  static void AdvanceClocks(double realSeconds);
  static void RunPhysics();
  static void RunHeldFrame(double realSeconds);
};

}  // namespace korvath
