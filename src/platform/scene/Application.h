#pragma once

namespace korvath {

/// The running game: frames at 60 a second without busy waiting (or, on the simulated clock, exactly 1/60 s
/// of time per frame as fast as the machine goes), pause and resume, and quitting. It follows `Device`
/// (input/): while the window is minimised no frame runs, and each pause and resume reaches every component's
/// OnApplicationPause and every system's OnPause; the window's close button asks to quit.
class Application {
 public:
  /// Runs frames until Quit is asked for, then quits.
  static void Run();
  /// One frame on the simulated clock (the playtest's step).
  static void SimulateFrame();
  static void SetSimulated(bool simulated);
  static bool Simulated();
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();

  /// Passes the device's pause and quit requests on (once; Run and SimulateFrame do it themselves).
  static void Connect();

  /// Asks the running loop to stop after this frame.
  static void RequestQuit();
  static bool QuitRequested();
  /// Quits: OnApplicationQuit, then every object destroyed with its hooks, then the systems' OnQuit and the
  /// store's commit. From then on IsQuitting is true and nothing made is placed in the scene, so no singleton
  /// wakes again.
  static void Quit();
  static bool IsQuitting();
  /// Clears the quit flags (tests, the playtest's restart).
  static void Reset();
};

}  // namespace korvath
