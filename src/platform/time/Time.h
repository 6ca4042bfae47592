#pragma once
#include <cstdint>

namespace korvath {

/// The frame clock. Frames run at 60 a second on every display (some logic counts frames); a long frame is
/// clamped. Physics steps are 0.02 s of game time. At time scale 0 frames, input, real-time delays, HTTP and
/// unscaled animators go on. The playtest drives these clocks itself, exactly 1/60 s a frame.
class Time {
 public:
  static constexpr float kFrameRate = 60;
  static constexpr float kFixedDeltaTime = 0.02f;
  static constexpr float kMaxDeltaTime = 1.0f / 15;  // a longer frame counts as this long

  /// Game seconds of this frame (scaled), or kFixedDeltaTime inside a physics step (a step is always 0.02 s of
  /// game time; slow motion makes steps rarer, not shorter).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime() { return kFixedDeltaTime; }
  /// Game seconds since start (scaled); real seconds since start.
  static double Now();
  static double RealNow();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static int64_t FrameCount();
  static bool InFixedStep();
  /// Physics steps run so far.
  static int64_t FixedStepCount();
  /// How far this frame stands between the last physics step and the next (0 to 1), for drawing bodies
  /// interpolated.
  static float FixedStepFraction();

 private:
  friend class FrameLoop;
  struct State {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double now = 0;
    double realNow = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
    float fixedStepFraction = 0;
  };
  static State& Get();
};

}  // namespace korvath
