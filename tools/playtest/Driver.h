#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

#include "Channel.h"
#include "PlaytestOptions.h"
#include "Script.h"

namespace korvath {

/// Runs a script against game processes of its own: it starts the game as a separate process on the data
/// folder, hands it one command at a time and prints what comes back. `restart` ends that process cleanly and
/// starts another; `kill` ends it with SIGKILL, so whatever it had not committed is lost, as on a phone. The
/// clocks go on across processes.
///
/// The first failure ends the run: a failed command, an error-log line the script did not allow (the game
/// process checks after every command) or a game process that died.
class Driver {
 public:
  explicit Driver(PlaytestOptions options) : _options(std::move(options)) {}
  /// The exit status: 0 when every line passed.
  int Run(const std::vector<ScriptLine>& lines);

 private:
  bool Start(std::string& failure);
  /// Ends the game process: cleanly (it quits and commits) or with SIGKILL.
  bool Stop(bool clean, std::string& failure);
  /// Sends one command and waits for its end; prints what it printed.
  bool Exchange(const std::string& command, std::string& failure);
  std::string DeathOf(const std::string& what);

  PlaytestOptions _options;
  std::vector<std::string> _replayed;  // allow-error and scene commands, given again to each new process
  std::string _monkeyLeft;             // the seconds a monkey had left when the game quit under it
  pid_t _child = -1;
  Channel _channel;
};

}  // namespace korvath
