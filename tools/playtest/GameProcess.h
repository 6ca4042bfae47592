#pragma once
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Channel.h"
#include "PlaytestOptions.h"
#include "platform/input/InputEvent.h"
#include "platform/time/ClockSource.h"

namespace korvath {

class Display;
struct ScriptLine;

/// The game as the playtest runs it, one process per start: the real scene and content on the data folder,
/// with simulated clocks (exactly 1/60 s a frame, as fast as the machine goes), input made up from script
/// commands, sound mixed on a loopback device at the game's pace and drawing only for screenshots.
///
/// Commands come one a line from the driver; each ends with "ok" or "fail REASON". An error-log line that no
/// `allow-error` covers fails the command during which it was written. The store opens at once, so `set`
/// before the first command that runs the game writes what the game then boots on.
class GameProcess {
 public:
  explicit GameProcess(PlaytestOptions options);
  ~GameProcess();
  /// Serves commands on file descriptors 3 and 4 until `quit`; the process's exit status.
  int Run();
  static GameProcess& Current();

  // For the commands and for the game's playtest code.
  bool Booted() const { return _booted; }
  void Boot();
  void RunFrames(int count);
  /// Runs one frame and answers the seconds of CPU the game's thread spent on its own frame (its logic and
  /// physics; not the sound mixing the playtest does for it, nor the work of the game's other threads).
  double RunTimedFrame();
  /// Called after every frame that `RunFrames` runs with the seconds of CPU the game's thread spent on it (its
  /// logic, physics and sound, not the mixing the playtest does) and its wall seconds; an empty one times nothing.
  void SetFrameObserver(std::function<void(double cpuSeconds, double wallSeconds)> observer) {
    _frameObserver = std::move(observer);
  }
  void RunSeconds(double seconds);
  /// A line of output for the script's reader.
  void Print(const std::string& line);
  /// A line for the driver itself (not printed), such as what a command left undone.
  void Tell(const std::string& line) { _channel.Send(line); }
  /// Where the pointer is: the screen's centre until something moves it.
  glm::vec2 Pointer() const { return _pointer; }
  void Press(glm::vec2 at);
  void Release(glm::vec2 at);
  /// A quick click: down in one frame, up in the next.
  void Tap(glm::vec2 at);
  void PressKey(Key key);
  void Post(const InputEvent& event);
  /// Moves every clock on without running frames.
  void Skip(double seconds);
  bool Screenshot(const std::string& path, std::string& failure);
  void Resize(glm::ivec2 size);
  std::mt19937_64& Monkey() { return _monkey; }
  const PlaytestOptions& Options() const { return _options; }
  void Allow(std::string text) { _allowed.push_back(std::move(text)); }
  /// The scene the game boots into (the launcher unless a script chose another), or loads now once booted.
  void UseScene(std::string name);

 private:
  bool Open(std::string& failure);
  bool Execute(const ScriptLine& line, std::string& failure);
  void Quit();
  std::string ClockLine() const;

  PlaytestOptions _options;
  Channel _channel;
  ManualClock _clock;
  std::unique_ptr<Display> _display;
  std::mt19937_64 _monkey;
  glm::vec2 _pointer{0, 0};
  std::string _scene = "launcher";
  bool _booted = false;
  bool _quitting = false;  // the driver asked to end this process
  bool _ended = false;     // the game quit by itself
  int _logListener = 0;
  std::vector<std::string> _allowed;
  std::vector<std::string> _unallowed;  // error lines of the command running now
  std::function<void(double, double)> _frameObserver;
};

}  // namespace korvath
