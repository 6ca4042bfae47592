#include "platform/scene/Application.h"

#include <chrono>
#include <thread>

#include "platform/scene/ComponentHooks.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/System.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

struct AppState {
  bool simulated = false;
  bool paused = false;
  bool quitRequested = false;
  bool quitting = false;
  int frameRate = static_cast<int>(Time::kFrameRate);
};

AppState& State() {
  static AppState state;
  return state;
}

using Clock = std::chrono::steady_clock;

// While paused only the input systems run, slowly, so that a restore is noticed.
void IdleWhilePaused() {
  FrameLoop::ForEachSystem([](System& system) { ComponentHooks::Guard(nullptr, "input", [&] { system.PollInput(); }); });
  if (!State().simulated) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

}  // namespace

void Application::Run() {
  AppState& state = State();
  auto last = Clock::now();
  auto next = last;
  while (!state.quitRequested) {
    if (state.paused) {
      IdleWhilePaused();
      continue;
    }
    if (state.simulated) {
      SimulateFrame();
      continue;
    }
    const auto now = Clock::now();
    FrameLoop::RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / state.frameRate));
    next += period;
    const auto after = Clock::now();
    if (after < next)
      std::this_thread::sleep_until(next);
    else if (after - next > 4 * period)
      next = after;  // far behind: start counting afresh rather than rush to catch up
  }
  Quit();
}

void Application::SimulateFrame() { FrameLoop::RunFrame(1.0 / State().frameRate); }

void Application::SetSimulated(bool simulated) { State().simulated = simulated; }
bool Application::Simulated() { return State().simulated; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  if (framesPerSecond > 0) State().frameRate = framesPerSecond;
}
int Application::TargetFrameRate() { return State().frameRate; }

void Application::SetPaused(bool paused) {
  AppState& state = State();
  if (state.paused == paused) return;
  state.paused = paused;
  Scene::ForEachComponent([&](Component& component) {
    if (component.GetGameObject().ActiveInHierarchy()) ComponentHooks::OnApplicationPause(component, paused);
  });
  FrameLoop::ForEachSystem([&](System& system) { system.OnPause(paused); });
}

bool Application::Paused() { return State().paused; }

void Application::RequestQuit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }

void Application::Quit() {
  AppState& state = State();
  if (state.quitting) return;
  state.quitting = true;
  Scene::ForEachComponent([](Component& component) {
    if (component.GetGameObject().ActiveInHierarchy()) ComponentHooks::OnApplicationQuit(component);
  });
  // Destroy hooks may make objects; they go too, a few rounds at most.
  for (int round = 0; round < 4 && !Scene::Roots().empty(); ++round) Scene::Unload(false);
  FrameLoop::ForEachSystem([](System& system) { ComponentHooks::Guard(nullptr, "quit", [&] { system.OnQuit(); }); });
}

bool Application::IsQuitting() { return State().quitting; }

void Application::Reset() {
  AppState& state = State();
  state.paused = false;
  state.quitRequested = false;
  state.quitting = false;
}

}  // namespace korvath
