#include "core/CoroutinesHolder.h"

#include "platform/content/ComponentRegistry.h"

namespace korvath {

KORVATH_COMPONENT(CoroutinesHolder);

RoutineHandle CoroutinesHolder::Begin(Wait wait, Action action) {
  if (!action) return {};
  return Routines::Start(*this, std::move(wait), std::move(action));
}

RoutineHandle CoroutinesHolder::AfterSeconds(float seconds, Action action) {
  return Begin(Wait::Seconds(seconds), std::move(action));
}
void CoroutinesHolder::AfterSeconds(RoutineHandle& handle, float seconds, Action action) {
  Stop(handle);
  handle = Instance().AfterSeconds(seconds, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterRealSeconds(float seconds, Action action) {
  return Begin(Wait::RealSeconds(seconds), std::move(action));
}
void CoroutinesHolder::AfterRealSeconds(RoutineHandle& handle, float seconds, Action action) {
  Stop(handle);
  handle = Instance().AfterRealSeconds(seconds, std::move(action));
}

RoutineHandle CoroutinesHolder::AfterFrames(int frames, Action action) {
  return Begin(Wait::Frames(frames), std::move(action));
}
RoutineHandle CoroutinesHolder::NextFrame(Action action) { return Instance().AfterFrames(1, std::move(action)); }
void CoroutinesHolder::NextFrame(RoutineHandle& handle, Action action) {
  Stop(handle);
  handle = NextFrame(std::move(action));
}

void CoroutinesHolder::EndOfFrame(Action action) { Begin(Wait::EndOfFrame(), std::move(action)); }
void CoroutinesHolder::OnFixedUpdate(Action action) { Begin(Wait::FixedStep(), std::move(action)); }

void CoroutinesHolder::Stop(RoutineHandle& handle) { handle.Stop(); }

}  // namespace korvath
