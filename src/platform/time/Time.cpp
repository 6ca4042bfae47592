/*
 * Answers clock queries from one shared state, which the befriended `FrameLoop` can write
 * directly; the setter here changes only the time scale.
 */
#include "platform/time/Time.h"

#include <algorithm>

namespace korvath {

// Built on the first call, so it is ready however early a caller asks.
Time::State& Time::Get() {
  static State state;
  return state;
}

float Time::DeltaTime() { return Get().inFixedStep ? kFixedDeltaTime : Get().deltaTime; }
float Time::UnscaledDeltaTime() { return Get().inFixedStep ? kFixedDeltaTime : Get().unscaledDeltaTime; }
double Time::Now() { return Get().now; }
double Time::RealNow() { return Get().realNow; }
float Time::TimeScale() { return Get().scale; }
// A negative scale becomes 0: -0.5 stops game time instead of running it backwards.
void Time::SetTimeScale(float scale) { Get().scale = std::max(scale, 0.0f); }
int64_t Time::FrameCount() { return Get().frameCount; }
bool Time::InFixedStep() { return Get().inFixedStep; }
int64_t Time::FixedStepCount() { return Get().fixedStepCount; }
float Time::FixedStepFraction() { return Get().fixedStepFraction; }

}  // namespace korvath
