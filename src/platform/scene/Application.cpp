/*
 * Drives the frame loop in real or simulated time and turns the device's pause and quit requests
 * into hooks. Run polls input while paused, otherwise runs a frame per pass, and calls Quit once
 * the request flag is set. The flags and frame rate sit in one static that outlives Run, so after
 * a quit Reset must come before Run can play frames again.
 */
#include "platform/scene/Application.h"

#include <chrono>
#include <thread>

#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/ComponentHooks.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/System.h"
#include "platform/storage/Preferences.h"
#include "platform/time/Time.h"

namespace korvath {
namespace {

struct AppState {
  bool simulated = false;
  // Reset leaves this set, so the device handlers are not added a second time.
  bool connected = false;
  bool quitRequested = false;
  bool quitting = false;
  int frameRate = static_cast<int>(Time::kFrameRate);
};

AppState& State() {
  static AppState state;
  return state;
}

using Clock = std::chrono::steady_clock;

// While paused only input is read, slowly, so that a restore is noticed.
void IdleWhilePaused() {
  FrameLoop::ForEachSystem(
      [](System& system) { ComponentHooks::Guard(nullptr, "input", [&] { system.PollInput(); }); });
  Input::BeginFrame();
  if (!State().simulated) std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

// Components on inactive objects are skipped, but a component's own enabled flag is not checked
// here. Systems hear of the change after the components.
void Pause(bool paused) {
  Scene::ForEachComponent([&](Component& component) {
    if (component.GetGameObject().ActiveInHierarchy()) ComponentHooks::OnApplicationPause(component, paused);
  });
  FrameLoop::ForEachSystem([&](System& system) { system.OnPause(paused); });
}

}  // namespace

void Application::Connect() {
  AppState& state = State();
  if (state.connected) return;
  state.connected = true;
  Device::PauseChanged.Add(&Pause);
  Device::QuitAsked.Add(&Application::RequestQuit);
}

void Application::Run() {
  Connect();
  AppState& state = State();
  auto last = Clock::now();
  auto next = last;
  while (!state.quitRequested) {
    if (Device::IsPaused()) {
      IdleWhilePaused();
      next = Clock::now();  // the frame after a resume sees the whole pause as real time
      continue;
    }
    if (state.simulated) {
      SimulateFrame();
      continue;
    }
    const auto now = Clock::now();
    FrameLoop::RunFrame(std::chrono::duration<double>(now - last).count());
    last = now;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / state.frameRate));
    // Stepping the deadline by a fixed period, not from the current time, lets shorter sleeps make
    // up for a late frame. At 60 a second the period is about 16.7 ms: a frame ending 10 ms late
    // gets no sleep, and only a lag above about 67 ms drops the debt.
    next += period;
    const auto after = Clock::now();
    if (after < next)
      std::this_thread::sleep_until(next);
    else if (after - next > 4 * period)
      next = after;  // far behind: start counting afresh rather than rush to catch up
  }
  Quit();
}

void Application::SimulateFrame() {
  Connect();
  FrameLoop::RunFrame(1.0 / State().frameRate);
}

void Application::SetSimulated(bool simulated) { State().simulated = simulated; }
bool Application::Simulated() { return State().simulated; }

void Application::SetTargetFrameRate(int framesPerSecond) {
  // Zero and negative rates are ignored, since Run and SimulateFrame divide by this value.
  if (framesPerSecond > 0) State().frameRate = framesPerSecond;
}
int Application::TargetFrameRate() { return State().frameRate; }

void Application::RequestQuit() { State().quitRequested = true; }
bool Application::QuitRequested() { return State().quitRequested; }

void Application::Quit() {
  AppState& state = State();
  if (state.quitting) return;
  // Set before the hooks run, so a hook that calls Quit returns at once and one that asks
  // IsQuitting gets true.
  state.quitting = true;
  Scene::ForEachComponent([](Component& component) {
    if (component.GetGameObject().ActiveInHierarchy()) ComponentHooks::OnApplicationQuit(component);
  });
  Scene::Unload(false);
  FrameLoop::ForEachSystem([](System& system) { ComponentHooks::Guard(nullptr, "quit", [&] { system.OnQuit(); }); });
  // Committed last, so that values stored by the quit hooks above are included.
  if (Preferences::IsOpen()) Preferences::Commit();
}

bool Application::IsQuitting() { return State().quitting; }

void Application::Reset() {
  AppState& state = State();
  state.quitRequested = false;
  state.quitting = false;
}

}  // namespace korvath
