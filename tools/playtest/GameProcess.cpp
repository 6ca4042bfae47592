/*
 * Answers script commands one at a time for a game that starts only when a command needs it. Run
 * opens the stored data once, then passes each line to Execute and sends back the clock reading
 * and a verdict. Whatever needs the running game goes through Boot, which does its work once.
 * Input is queued by Post and takes effect in the frames run after it, each of which moves the
 * manual clock by a sixtieth of a second. Skipped time is kept apart from that clock and added
 * when ClockLine reports it.
 */
#include "GameProcess.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>

#include "Commands.h"
#include "PlaytestHooks.h"
#include "Script.h"
#include "desktop/DesktopHost.h"
#include "desktop/LinksStandIn.h"
#include "platform/audio/AudioDevice.h"
#include "platform/content/SceneLoader.h"
#include "platform/graphics/Display.h"
#include "platform/graphics/Graphics.h"
#include "platform/input/Device.h"
#include "platform/input/Input.h"
#include "platform/input/Screen.h"
#include "platform/scene/Application.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Preferences.h"
#include "platform/support/DataFolder.h"
#include "platform/support/Log.h"
#include "platform/support/Random.h"
#include "platform/time/DateTime.h"

namespace korvath {
namespace {

constexpr double kFrame = 1.0 / 60;
// 200 stereo frames of sound a frame. Nobody hears the mix: the rate only keeps voices and streams moving at the
// game's pace, and a low one keeps the mixing cheap (at 48 kHz it took two thirds of the time of the frame itself).
constexpr int kMixRate = 12000;

// Set by the constructor and cleared by the destructor; Current() may be called only in between.
GameProcess* current = nullptr;

// Every run starts on the same day, so that dates in the game come out the same for one script.
int64_t StartTicks() { return DateTime::FromDate(2026, 6, 15, 9, 0, 0).TicksCount(); }

}  // namespace

GameProcess::GameProcess(PlaytestOptions options)
    : _options(std::move(options)),
      _channel(3, 4),
      _clock((_options.utcTicks ? _options.utcTicks : StartTicks()) - _options.bootTicks, "playtest-boot"),
      _monkey(_options.seed) {
  current = this;
  // The clock was created earlier by the boot time, so this step lands it on the wanted date with
  // that much uptime. With 100 s of uptime and a 09:00:00 start it begins at 08:58:20 and arrives
  // at 09:00:00.
  _clock.Advance(static_cast<double>(_options.bootTicks) / DateTime::kTicksPerSecond);
  _pointer = glm::vec2(_options.width, _options.height) / 2.0f;
}

GameProcess::~GameProcess() {
  // The listener captures this object and the clock source points at its member, so both are
  // detached before the members go.
  Log::RemoveListener(_logListener);
  ClockSource::Install(nullptr);
  current = nullptr;
}

GameProcess& GameProcess::Current() { return *current; }

int GameProcess::Run() {
  std::string failure;
  // A failed Open does not end the loop: each command is then answered with Open's reason and none
  // is executed.
  bool opened = Open(failure);
  while (std::optional<std::string> text = _channel.Receive()) {
    ScriptLine line{0, *text, {}};
    Script::Split(*text, line.words);
    if (line.words.empty()) continue;
    // Errors logged before this command, those of Open included, are dropped, so it answers only
    // for its own.
    _unallowed.clear();
    bool passed = false;
    try {
      passed = opened && Execute(line, failure);
    } catch (const std::exception& exception) {
      failure = fmt::format("an exception: {}", exception.what());
    }
    if (_booted && !_ended && Application::QuitRequested()) {
      // The game quit by itself (its quit dialog): it ends cleanly, as it would on a phone.
      Application::Quit();
      // Keeps Quit from ending the application a second time and limits Execute to the few
      // commands that need no running game.
      _ended = true;
    }
    // Logged errors only overturn a pass; a command that failed by itself keeps its own reason.
    if (passed && !_unallowed.empty()) {
      failure = fmt::format("an error line in the log: {}", _unallowed.front());
      passed = false;
    }
    _channel.Send(ClockLine());
    _channel.Send(passed ? "ok" : "fail " + failure);
    // Quit's own verdict decides the exit status, so an error logged while shutting down gives 1.
    if (_quitting) return passed ? 0 : 1;
  }
  return 1;  // the driver went away
}

bool GameProcess::Open(std::string& failure) {
  // One script gives one result: local times, the language and the window do not depend on the machine.
  setenv("TZ", "UTC", 1);
  tzset();
  // The last argument 0 lets a driver already set in the environment win, whereas TZ above is
  // overwritten.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  Log::SetEcho(_options.verbose);
  _logListener = Log::AddListener([this](Log::Level level, std::string_view text) {
    if (level != Log::Level::Error) return;
    for (const std::string& allowed : _allowed)
      if (text.find(allowed) != std::string_view::npos) return;
    for (const std::string& allowed : PlaytestHooks::AllowedErrors())
      if (text.find(allowed) != std::string_view::npos) return;
    // Allowed lines show only with --verbose, which echoes the whole log.
    if (!_options.verbose) std::fprintf(stderr, "error: %.*s\n", static_cast<int>(text.size()), text.data());
    _unallowed.emplace_back(text);
  });
  // The clock and the folder are in place before the data is opened, so that opening it already
  // works with both.
  ClockSource::Install(&_clock);
  DataFolder::SetPath(_options.data);
  if (!DesktopHost::OpenData(failure)) return false;
  Random::Seed(_options.seed);
  if (_options.locale) Device::SetSystemLanguage(SystemLanguageFromLocale(*_options.locale));
  Screen::SetSize({_options.width, _options.height});
  return true;
}

void GameProcess::Boot() {
  if (_booted) return;
  // Set before the work begins, so a nested call, such as through RunFrames, returns at once.
  _booted = true;
  Application::SetSimulated(true);
  Application::Connect();
  Display::Options window;
  window.size = {_options.width, _options.height};
  window.hidden = true;
  window.allowOffscreen = true;
  // May be left null; Resize and Screenshot check for that.
  _display.reset(Display::Open(window));
  DesktopHost::InstallSystems(false);
  // A played script never starts the browser: an address the game opens is only recorded.
  LinksStandIn::Install([](const std::string&) { return true; });
  Graphics::Get().SetDrawing(false);  // only screenshots draw
  AudioDevice::OpenLoopback(kMixRate);
  SceneLoader::Load(_scene);
}

void GameProcess::RunFrames(int count) {
  Boot();
  std::vector<int16_t> mix(static_cast<size_t>(kMixRate / 60) * 2);
  // A quit request ends the run early, so fewer frames than asked may pass.
  for (int i = 0; i < count && !Application::QuitRequested(); ++i) {
    // Time moves on before the pause check, so it also passes for a minimised game.
    _clock.Advance(kFrame);
    if (Device::IsPaused()) {
      Input::BeginFrame();  // a minimised game runs no frame; it only notices when it is restored
      continue;
    }
    if (!_frameObserver) {
      Application::SimulateFrame();
    } else {
      timespec begin{}, end{};
      const auto wallBegin = std::chrono::steady_clock::now();
      ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &begin);
      Application::SimulateFrame();
      ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
      _frameObserver(
          static_cast<double>(end.tv_sec - begin.tv_sec) + static_cast<double>(end.tv_nsec - begin.tv_nsec) * 1e-9,
          std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBegin).count());
    }
    // Mixed after the observer has been called, so the mixing is in neither of its times.
    AudioDevice::Render(mix.data(), kMixRate / 60);  // sounds move on at the game's pace
  }
}

double GameProcess::RunTimedFrame() {
  Boot();
  _clock.Advance(kFrame);
  if (Device::IsPaused()) {
    Input::BeginFrame();
    return 0;
  }
  timespec begin{}, end{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &begin);
  Application::SimulateFrame();
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &end);
  std::vector<int16_t> mix(static_cast<size_t>(kMixRate / 60) * 2);
  AudioDevice::Render(mix.data(), kMixRate / 60);
  // The nanosecond difference can be negative and the seconds make up for it: from 1.9 s to 2.1 s
  // is 1 - 0.8 = 0.2 s.
  return static_cast<double>(end.tv_sec - begin.tv_sec) + static_cast<double>(end.tv_nsec - begin.tv_nsec) * 1e-9;
}

void GameProcess::UseScene(std::string name) {
  _scene = std::move(name);
  if (!_booted) return;
  FrameLoop::RequestSceneLoad(_scene);
  RunFrames(1);
}

// Rounds to the nearest frame, so a quotient just under a whole number loses none: 0.1 s is 6
// frames, 0.005 s is none.
void GameProcess::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds / kFrame))); }

void GameProcess::Print(const std::string& line) { _channel.Send("out " + line); }

void GameProcess::Post(const InputEvent& event) {
  Boot();
  Input::Post(event);
}

void GameProcess::Press(glm::vec2 at) {
  _pointer = at;
  // The move comes first, so the button goes down with the pointer already there.
  Post(InputEvent::Pointer(InputEvent::Kind::PointerMove, at));
  Post(InputEvent::Pointer(InputEvent::Kind::PointerDown, at));
  RunFrames(1);
}

void GameProcess::Release(glm::vec2 at) {
  _pointer = at;
  Post(InputEvent::Pointer(InputEvent::Kind::PointerUp, at));
  RunFrames(1);
}

void GameProcess::Tap(glm::vec2 at) {
  Press(at);
  Release(at);
}

void GameProcess::PressKey(Key key) {
  Post(InputEvent::OfKey(InputEvent::Kind::KeyDown, key));
  // A frame between the two events keeps the key down for one whole frame.
  RunFrames(1);
  Post(InputEvent::OfKey(InputEvent::Kind::KeyUp, key));
  RunFrames(1);
}

void GameProcess::Skip(double seconds) {
  Boot();
  ClockSource::Skip(seconds);
  FrameLoop::SkipClocks(seconds);
}

void GameProcess::Resize(glm::ivec2 size) {
  Boot();
  if (_display) _display->Resize(size);
  Post(InputEvent::ResizedTo(size));
  RunFrames(1);
}

bool GameProcess::Screenshot(const std::string& path, std::string& failure) {
  Boot();
  if (!_display) {
    failure = "no display to draw on (see the error above)";
    return false;
  }
  Graphics::Get().Draw(false);
  // Read before Present, after which the drawn buffer's contents can no longer be relied on.
  bool saved = _display->Screenshot(path);
  _display->Present();
  if (!saved) failure = fmt::format("cannot write {}", path);
  return saved;
}

bool GameProcess::Execute(const ScriptLine& line, std::string& failure) {
  const std::string& name = line.words[0];
  if (name == "hello") return true;
  if (name == "quit") {
    // Set before Quit, so that Run ends its loop even if shutting down throws.
    _quitting = true;
    Quit();
    return true;
  }
  if (_ended && name != "print" && name != "expect" && name != "allow-error") {
    failure = "the game has quit; restart starts it again";
    return false;
  }
  CommandResult result = RunCommand(*this, line, failure);
  // Built-in commands come first; a hook of the same name is reached only if RunCommand does not
  // know it.
  if (result != CommandResult::Unknown) return result == CommandResult::Passed;
  if (const PlaytestHooks::Command* command = PlaytestHooks::FindCommand(name)) {
    // Boot commands must run before the game starts, since they prepare what it starts with.
    if (!PlaytestHooks::IsBootCommand(name)) Boot();
    return (*command)(line, failure);
  }
  failure = fmt::format("unknown command {}", name);
  return false;
}

void GameProcess::Quit() {
  // The game ends while preferences and sound are still open, so its quit handling can use them.
  if (_booted && !_ended) Application::Quit();
  Preferences::Close();
  AudioDevice::Close();
  _display.reset();
}

std::string GameProcess::ClockLine() const {
  // Both readings get the same skip: after 60 frames and a skip of 3600 s each is 3601 s on.
  int64_t skipped = ClockSource::SkippedTicks();
  return fmt::format("clock {} {}", _clock.UtcTicks() + skipped, _clock.BootTicks() + skipped);
}

}  // namespace korvath
