/*
 * Drives a frame by calling the scene, the routines and the registered systems in a fixed
 * sequence. The system list, the unstepped physics time and the pending scene name share one
 * LoopState, while the clocks live in Time. RunFrame advances the clocks first, because physics
 * later cuts the same deltaTime into fixed steps, and leaves destruction, scene loading and
 * commits until after drawing.
 */
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "platform/content/SceneLoader.h"
#include "platform/input/Input.h"
#include "platform/plugins/ServiceScreen.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/Routines.h"
#include "platform/scene/Scene.h"
#include "platform/scene/System.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

struct Registered {
  System* system;
  int order;
};

struct LoopState {
  std::vector<Registered> systems;
  double accumulator = 0;  // game seconds not yet stepped by physics
  std::string sceneToLoad;
};

LoopState& GetState() {
  static LoopState state;
  return state;
}

// Guards each call separately, so a system that throws is logged under `what` and the next one
// still runs. The walk goes by index and rereads the size because a step may add or remove
// systems, which can invalidate iterators.
template <class Step>
void EachSystem(const char* what, Step&& step) {
  auto& systems = GetState().systems;
  for (size_t i = 0; i < systems.size(); ++i) {
    System& system = *systems[i].system;
    ComponentHooks::Guard(nullptr, what, [&] { step(system); });
  }
}

}  // namespace

void FrameLoop::Add(System& system, int order) {
  auto& systems = GetState().systems;
  // upper_bound lands after entries of equal order, so those run in the order they were added:
  // with orders 0, 0, 5, a new 0 goes to index 2.
  auto at = std::upper_bound(systems.begin(), systems.end(), order,
                             [](int value, const Registered& entry) { return value < entry.order; });
  systems.insert(at, {&system, order});
}

void FrameLoop::Remove(System& system) {
  std::erase_if(GetState().systems, [&](const Registered& entry) { return entry.system == &system; });
}

void FrameLoop::ForEachSystem(const std::function<void(System&)>& visit) {
  for (const Registered& entry : std::vector<Registered>(GetState().systems)) visit(*entry.system);
}

void FrameLoop::AdvanceClocks(double realSeconds) {
  Time::State& time = Time::Get();
  realSeconds = std::max(realSeconds, 0.0);
  time.realNow += realSeconds;
  // realNow has taken the full time; the delta is capped, so one long stall cannot owe physics an
  // unbounded run of steps.
  time.unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, Time::kMaxDeltaTime));
  time.deltaTime = time.unscaledDeltaTime * time.scale;
  time.now += time.deltaTime;
  ++time.frameCount;
}

void FrameLoop::RunPhysics() {
  LoopState& state = GetState();
  Time::State& time = Time::Get();
  state.accumulator += time.deltaTime;
  // Frames of 1/60 s summed in floats fall a hair short of a step now and then.
  constexpr double kSlack = 1e-6;
  while (state.accumulator + kSlack >= Time::kFixedDeltaTime) {
    state.accumulator -= Time::kFixedDeltaTime;
    time.inFixedStep = true;
    ++time.fixedStepCount;
    Scene::RunFixedUpdates();
    // Two passes, so that every system has stepped before contacts are delivered.
    EachSystem("physics step", [](System& s) { s.FixedStep(); });
    EachSystem("contact delivery", [](System& s) { s.AfterFixedStep(); });
    Routines::RunFixedStep();
    time.inFixedStep = false;
  }
  // The slack may run a step that is 0.0000005 s short, leaving -0.0000005 here; without the clamp
  // the fraction would be negative.
  state.accumulator = std::max(state.accumulator, 0.0);
  time.fixedStepFraction = static_cast<float>(state.accumulator / Time::kFixedDeltaTime);
}

void FrameLoop::RunFrame(double realSeconds) {
  if (ServiceScreen::IsShown()) {
    RunHeldFrame(realSeconds);
    return;
  }
  AdvanceClocks(realSeconds);
  EachSystem("input", [](System& s) { s.PollInput(); });
  Input::BeginFrame();
  EachSystem("answers", [](System& s) { s.DeliverAnswers(); });
  Scene::RunStarts();
  Scene::RunUpdates();
  Routines::RunFrame();
  EachSystem("after update", [](System& s) { s.AfterUpdate(); });
  Scene::RunLateUpdates();
  EachSystem("after late update", [](System& s) { s.AfterLateUpdate(); });
  RunPhysics();
  EachSystem("render", [](System& s) { s.Render(); });
  Routines::RunEndOfFrame();
  EachSystem("end of frame", [](System& s) { s.EndOfFrame(); });
  Scene::CarryOutDestruction();
  if (LoopState& state = GetState(); !state.sceneToLoad.empty()) {
    // The name is taken out before loading, so a scene requested during the load stays queued for
    // a later frame.
    const std::string name = std::move(state.sceneToLoad);
    state.sceneToLoad.clear();
    Scene::Unload(true);
    SceneLoader::Load(name);
  }
  EachSystem("commit", [](System& s) { s.Commit(); });
  if (Preferences::IsOpen()) Preferences::Commit();
}

// A service's own view covers the game, as another activity covers an app on a phone: real time passes, the view
// gets the input and the screen is drawn, but no game callback runs and no game time or frame passes.
void FrameLoop::RunHeldFrame(double realSeconds) {
  Time::State& time = Time::Get();
  realSeconds = std::max(realSeconds, 0.0);
  time.realNow += realSeconds;
  time.unscaledDeltaTime = static_cast<float>(std::min<double>(realSeconds, Time::kMaxDeltaTime));
  // Rendering still runs below and would otherwise see the last game frame's delta.
  time.deltaTime = 0;
  EachSystem("input", [](System& s) { s.PollInput(); });
  Input::BeginFrame();
  ComponentHooks::Guard(nullptr, "service view", [&] { ServiceScreen::AdvanceShown(realSeconds); });
  EachSystem("render", [](System& s) { s.Render(); });
  EachSystem("commit", [](System& s) { s.Commit(); });
  if (Preferences::IsOpen()) Preferences::Commit();
}

void FrameLoop::SkipClocks(double seconds) {
  Time::State& time = Time::Get();
  time.realNow += seconds;
  // The accumulator is left alone, so skipped time owes no physics steps.
  time.now += seconds * time.scale;
}

void FrameLoop::RequestSceneLoad(std::string name) { GetState().sceneToLoad = std::move(name); }

void FrameLoop::ResetClocks() {
  Time::State& time = Time::Get();
  time = Time::State();
  // The accumulator lives outside Time, so resetting the clocks alone would carry leftover physics
  // time over.
  GetState().accumulator = 0;
}

}  // namespace korvath
